#include "store/store_format.h"

#include <nlohmann/json.hpp>

namespace store {

std::optional<Map> parseMap(std::string_view bytes) {
    auto json = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    Map map;
    for (auto& [key, value] : json.items()) {
        if (!value.is_string()) return std::nullopt;
        map.emplace(key, value.get<std::string>());
    }
    return map;
}

std::string formatMap(const Map& map) {
    // nlohmann's objects keep their members sorted by key.
    auto json = nlohmann::json::object();
    for (auto& [key, value] : map) json[key] = value;
    // Callers hand in text from outside (command-line words, dialog fields); a stray invalid
    // byte becomes U+FFFD rather than making the write fail.
    return json.dump(2, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace) +
           "\n";
}

}  // namespace store
