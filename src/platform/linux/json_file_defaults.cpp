/*
 * Reads and writes defaults as whole JSON files, with no cache between calls. `object` and `set`
 * work on the domain that `domain_` names at that moment, under one mutex; `persistentDomain`
 * reads whichever file it is asked for. `set` loads the domain, changes one key and writes
 * everything back, so the other keys survive.
 */
#include "platform/linux/json_file_defaults.h"

#include <nlohmann/json.hpp>

#include "platform/linux/posix_files.h"
#include "platform/linux/value_json.h"

namespace linuxhost {

using nlohmann::json;

namespace {

// A domain file that is missing, unreadable, not an object or nested too deep holds no domain.
std::optional<json> readDomain(const std::string& path) {
    auto bytes = readWhole(path);
    if (!bytes) return std::nullopt;
    auto parsed = json::parse(*bytes, nullptr, false);
    if (!parsed.is_object() || nestsDeeperThan(parsed, maxNestingDepth)) return std::nullopt;
    return parsed;
}

// Keeps a requested domain to a file directly in the preferences folder: "a/b" or "../a" would
// lead elsewhere.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

JsonFileDefaults::JsonFileDefaults(std::string preferencesFolder,
                                   std::function<std::string()> domain)
    : folder_(std::move(preferencesFolder)), domain_(std::move(domain)) {}

std::string JsonFileDefaults::pathOf(const std::string& domain) const {
    return folder_ + "/" + domain + ".json";
}

std::optional<platform::Value> JsonFileDefaults::object(const std::string& key) {
    std::lock_guard lock(mutex_);
    auto domain = readDomain(pathOf(domain_()));
    if (!domain || !domain->contains(key)) return std::nullopt;
    return valueFromJson((*domain)[key]);
}

void JsonFileDefaults::set(const std::string& key, const platform::Value& value) {
    auto converted = jsonFromValue(value);
    // No result means the value has no JSON form; a JSON null is a result, and removes the key
    // below.
    if (!converted) return;
    // Held from the read to the write, so two threads setting different keys through this object
    // cannot lose each other's change.
    std::lock_guard lock(mutex_);
    // A domain that cannot be read starts as an empty object, so the first `set` creates the file.
    json domain = readDomain(pathOf(domain_())).value_or(json::object());
    if (converted->is_null())
        domain.erase(key);
    else
        domain[key] = std::move(*converted);
    // ~/Library is the system's: only the preferences folder is private.
    if (createDirectoriesAt(folder_, 0700, ParentFolders::defaultMode)) return;
    writeAtomically(pathOf(domain_()), domain.dump(2) + "\n", 0600);
}

std::optional<platform::Value::Dictionary> JsonFileDefaults::persistentDomain(
    const std::string& name) {
    if (!isPlainName(name)) return std::nullopt;
    auto domain = readDomain(pathOf(name));
    if (!domain) return std::nullopt;
    // `readDomain` returns only objects, so the converted value is expected to hold a dictionary.
    return *dictionaryFromJson(*domain).dictionary();
}

}  // namespace linuxhost
