#pragma once

#include <string>

namespace labels {

// Keys of the window list's entries, read by the Mission Control scans. Strings made once:
// the scan looks them up in every entry up to 60 times a second.
inline const std::string ownerKey = "kCGWindowOwnerName";
inline const std::string layerKey = "kCGWindowLayer";
inline const std::string boundsKey = "kCGWindowBounds";

}  // namespace labels
