/*
 * Converts the remembered desktop names to JSON text and back. Reading checks each entry by itself
 * and drops one that does not fit, so a damaged entry costs only its own desktop, while a missing
 * file, broken JSON or a top value that is not an object gives an empty map.
 */
#include "platform/x11/names/names_before_file.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace x11 {

namespace {

using nlohmann::json;

// The whole key must be a decimal number that fits 32 bits: "7" gives 7, while an empty key, "-1",
// "7x" and "4294967296" give nothing.
std::optional<std::uint32_t> indexOf(const std::string& key) {
    std::uint32_t index = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (error != std::errc{} || end != key.data() + key.size()) return std::nullopt;
    return index;
}

std::optional<NameBefore> nameBeforeFrom(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto before = entry.find("before");
    auto written = entry.find("written");
    // A null is accepted for before, but a missing key is not: it refuses the whole entry.
    if (before == entry.end() || !(before->is_null() || before->is_string()) ||
        written == entry.end() || !written->is_string())
        return std::nullopt;
    NameBefore name;
    if (before->is_string()) name.before = before->get<std::string>();
    name.written = written->get<std::string>();
    return name;
}

}  // namespace

std::string namesBeforeText(const NamesBefore& names) {
    json text = json::object();
    for (const auto& [index, name] : names)
        text[std::to_string(index)] = {{"before", name.before ? json(*name.before) : json()},
                                       {"written", name.written}};
    // Names are written as the window manager holds them, in any bytes: never let one stop the
    // file being written.
    return text.dump(-1, ' ', false, json::error_handler_t::replace) + '\n';
}

NamesBefore namesBeforeFromText(const std::string& text) {
    // With exceptions off, broken text gives a discarded value, which fails the object test below.
    auto parsed = json::parse(text, nullptr, false);
    NamesBefore names;
    if (!parsed.is_object()) return names;
    for (const auto& [key, entry] : parsed.items()) {
        auto index = indexOf(key);
        auto name = nameBeforeFrom(entry);
        if (index && name) names[*index] = std::move(*name);
    }
    return names;
}

NamesBefore readNamesBefore(platform::FileSystem& files, const std::string& path) {
    auto text = files.readFile(path);
    return text ? namesBeforeFromText(*text) : NamesBefore{};
}

}  // namespace x11
