#pragma once

#include <functional>
#include <string>

namespace linuxhost {

// Where a path the program names lies on this machine. On a Linux desktop that is the path
// itself; the simulated host takes a Mac's system locations under a folder of its own.
using LocalPath = std::function<std::string(const std::string& path)>;

// The path itself.
inline std::string samePath(const std::string& path) {
    return path;
}

}  // namespace linuxhost
