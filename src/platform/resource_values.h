#pragma once

#include <optional>
#include <string>

namespace platform {

// What the system knows about a file beyond its contents (the URL resource values). Main thread
// only.
class ResourceValues {
public:
    virtual ~ResourceValues() = default;

    // Whether the volume the path lies on is read-only (a disk image, say); absent when it
    // cannot be read.
    virtual std::optional<bool> volumeIsReadOnly(const std::string& path) = 0;
};

}  // namespace platform
