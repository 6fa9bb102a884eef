/*
 * Answers path questions from the world's current bundle, comparing paths as text apart from
 * trailing slashes.
 */
#include "platform/sim/bundle_resources.h"

#include <sys/statvfs.h>

namespace sim {

namespace {

// The size check keeps the root: "//" becomes "/", never an empty string, while "/A.app//" becomes
// "/A.app".
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// A path the world does not give matches nothing.
bool samePath(const std::optional<std::string>& worldPath, const std::string& path) {
    return worldPath && withoutTrailingSlashes(*worldPath) == withoutTrailingSlashes(path);
}

}  // namespace

std::optional<bool> SimResourceValues::volumeIsReadOnly(const std::string& path) {
    auto world = world_.current();
    if (world->bundle &&
        (samePath(world->bundle->path, path) || samePath(world->bundle->originalPath, path)))
        return world->bundle->readOnlyVolume;
    struct statvfs volume {};
    // A failed query, such as for a path that does not exist, gives no answer rather than
    // "writable".
    if (::statvfs(locations_.real(path).c_str(), &volume) != 0) return std::nullopt;
    return (volume.f_flag & ST_RDONLY) != 0;
}

platform::OriginalPathLookup SimSecurity::originalPathLookup() {
    auto world = world_.current();
    if (!world->bundle || !world->bundle->originalPath) return {};
    // Like the real function, it answers from the system as it is when called.
    return [this](const std::string& path) -> std::optional<std::string> {
        // The bundle may have changed or gone since the lookup was handed out, so it is checked
        // again. The lookup holds `this` and must not outlive this object.
        auto now = world_.current();
        if (!now->bundle || !samePath(now->bundle->path, path)) return std::nullopt;
        return now->bundle->originalPath;
    };
}

}  // namespace sim
