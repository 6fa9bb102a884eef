/*
 * Tells a bare executable from a bundle by comparing the executable's folder with the bundle path
 * as text, without touching the disk.
 */
#include "platform/mac/rules/bundle_location.h"

namespace mac {

namespace {

// Stops at one character, so the root "/" stays as it is instead of becoming empty.
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The folder a path lies in; "/" for what lies in the root.
std::string folderOf(const std::string& path) {
    auto trimmed = withoutTrailingSlashes(path);
    auto slash = trimmed.find_last_of('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : trimmed.substr(0, slash);
}

}  // namespace

std::optional<std::string> bundleLocation(const std::string& bundlePath,
                                          const std::optional<std::string>& executablePath) {
    // For /opt/tool and /opt/ both sides are "/opt", so the location is absent.
    if (executablePath && folderOf(*executablePath) == withoutTrailingSlashes(bundlePath))
        return std::nullopt;
    return bundlePath;
}

}  // namespace mac
