#pragma once

#include "platform/resource_values.h"

namespace x11 {

// Whether a path's file system is mounted read-only, from statvfs. Main thread only.
class VolumeResourceValues : public platform::ResourceValues {
public:
    std::optional<bool> volumeIsReadOnly(const std::string& path) override;
};

}  // namespace x11
