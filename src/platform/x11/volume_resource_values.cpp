/*
 * Reads the read-only flag of the mount holding a path, or gives nullopt when statvfs fails.
 */
#include "platform/x11/volume_resource_values.h"

#include <sys/statvfs.h>

namespace x11 {

std::optional<bool> VolumeResourceValues::volumeIsReadOnly(const std::string& path) {
    struct statvfs volume {};
    if (::statvfs(path.c_str(), &volume) != 0) return std::nullopt;
    return (volume.f_flag & ST_RDONLY) != 0;
}

}  // namespace x11
