/*
 * Answers questions about the process from the system, and questions about its version and bundle
 * from the current world. Each call asks the world source again, so no answer is cached here.
 * Without a bundle, the path and identifier are nullopt and a dictionary value is empty.
 */
#include "platform/sim/process_info.h"

#include <unistd.h>

#include "platform/linux/program_paths.h"

namespace sim {

platform::OperatingSystemVersion SimProcessInfo::operatingSystemVersion() {
    return world_.current()->os;
}

std::int32_t SimProcessInfo::processIdentifier() {
    return static_cast<std::int32_t>(::getpid());
}

std::optional<std::string> SimProcessInfo::executablePath() {
    return linuxhost::commandPath();
}

std::optional<std::string> SimProcessInfo::bundlePath() {
    // Held in a local so that the bundle tested and the bundle read belong to the same world.
    auto world = world_.current();
    return world->bundle ? world->bundle->path : std::nullopt;
}

std::optional<std::string> SimProcessInfo::bundleIdentifier() {
    auto world = world_.current();
    return world->bundle ? world->bundle->identifier : std::nullopt;
}

platform::Value SimProcessInfo::infoDictionaryValue(const std::string& key) {
    auto world = world_.current();
    if (!world->bundle) return {};
    auto it = world->bundle->info.find(key);
    return it == world->bundle->info.end() ? platform::Value() : it->second;
}

namespace {

// "/Applications/Foo.app/" gives "Foo.app"; "/" gives an empty string.
std::string lastComponent(const std::string& path) {
    auto trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    auto slash = trimmed.rfind('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

}  // namespace

std::string SimProcessInfo::programName() {
    auto bundleName = infoDictionaryValue("CFBundleName");
    if (auto name = bundleName.string(); name && !name->empty()) return *name;
    if (auto path = bundlePath()) {
        auto name = lastComponent(*path);
        // "Foo.app" becomes "Foo", while a folder named just ".app" keeps its name rather than
        // ending up empty.
        if (name.size() > 4 && name.ends_with(".app")) name.resize(name.size() - 4);
        if (!name.empty()) return name;
    }
    return lastComponent(executablePath().value_or("korvel"));
}

}  // namespace sim
