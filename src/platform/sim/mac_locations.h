#pragma once

#include <optional>
#include <string>

namespace sim {

// Where absolute macOS locations live on this machine. With a root folder, paths in the
// system's own top-level folders (/Applications, /Library, /System, /Users, /Volumes,
// /private) are taken under it, so a test never writes outside its own folders; every other
// path, the home folder included, is a real path.
class MacLocations {
public:
    explicit MacLocations(std::optional<std::string> root) : root_(std::move(root)) {}

    std::string real(const std::string& macPath) const;

private:
    std::optional<std::string> root_;
};

}  // namespace sim
