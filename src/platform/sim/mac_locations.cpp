/*
 * Puts the root folder before paths in the listed system folders.
 */
#include "platform/sim/mac_locations.h"

#include <array>

namespace sim {

std::string MacLocations::real(const std::string& macPath) const {
    if (!root_) return macPath;
    static constexpr std::array<const char*, 6> systemFolders{
        "/Applications", "/Library", "/System", "/Users", "/Volumes", "/private"};
    for (std::string folder : systemFolders) {
        if (macPath.compare(0, folder.size(), folder) != 0) continue;
        // Only whole folder names match: with root "/r", "/Users/a" becomes "/r/Users/a", while
        // "/Users2" stays as it is.
        if (macPath.size() == folder.size() || macPath[folder.size()] == '/')
            return *root_ + macPath;
    }
    return macPath;
}

}  // namespace sim
