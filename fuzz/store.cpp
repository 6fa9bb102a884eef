// Loading the store files and the old persistent domain the settings migration reads; a save
// followed by a load gives back the map.

#include "store/store.h"

#include <algorithm>
#include <fstream>

#include "fuzz_support.h"
#include "platform/linux/value_json.h"
#include "store/migration.h"

namespace {

void writeFile(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

bool validUTF8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// The names file holds the input; whatever it loads as must survive a save.
void loadAndSaveAgain(store::Store& store, std::string_view bytes) {
    writeFile(store.url(), bytes);
    auto map = fuzz::atBoundary("Store::load", [&] { return store.load(store.url()); });
    auto failure = store.save(map, store.colourURL());
    fuzz::check(!failure, "a save failed: " + (failure ? failure->reason : ""));
    fuzz::check(store.load(store.colourURL()) == map,
                "a save followed by a load does not give back the map");
}

// A map of any bytes, NUL-separated keys and values: text from outside may be invalid UTF-8,
// which the save repairs, but the file still loads as a map.
void saveAnyText(store::Store& store, std::string_view bytes) {
    store::Map map;
    for (std::size_t start = 0; start < bytes.size();) {
        auto keyEnd = std::min(bytes.find('\0', start), bytes.size());
        auto valueEnd = std::min(bytes.find('\0', keyEnd + 1), bytes.size());
        map[std::string(bytes.substr(start, keyEnd - start))] =
            keyEnd < bytes.size() ? std::string(bytes.substr(keyEnd + 1, valueEnd - keyEnd - 1))
                                  : "";
        start = valueEnd + 1;
    }
    auto failure = store.save(map, store.url());
    fuzz::check(!failure, "a save failed: " + (failure ? failure->reason : ""));
    auto loaded = fuzz::atBoundary("Store::load", [&] { return store.load(store.url()); });
    bool allValid = std::all_of(map.begin(), map.end(), [](const auto& entry) {
        return validUTF8(entry.first) && validUTF8(entry.second);
    });
    if (allValid)
        fuzz::check(loaded == map, "a save followed by a load does not give back the map");
    else
        fuzz::check(loaded.empty() == map.empty(), "a saved map with repaired text loads empty");
}

// The old domain holds the input; the migration copies what it can, once.
void migrate(sim::SimHost& host, std::string_view bytes) {
    auto preferences = host.options().home + "/Library/Preferences/";
    std::filesystem::remove(preferences + "korvel.json");
    writeFile(preferences + "local.korvel.json", bytes);
    auto& defaults = host.defaults();
    fuzz::atBoundary("migrateDefaults", [&] { store::migrateDefaults(defaults); });

    bool oldDomainExists = defaults.persistentDomain("local.korvel").has_value();
    fuzz::check(defaults.boolean("migratedFromLocalID") == oldDomainExists,
                "the migration flag does not say whether the old domain was found");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = fuzz::bytesOf(data, size);
    auto& host = fuzz::host();
    store::Store store(host);
    loadAndSaveAgain(store, bytes);
    saveAnyText(store, bytes);
    migrate(host, bytes);
    return 0;
}
