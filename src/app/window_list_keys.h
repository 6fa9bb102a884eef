#pragma once

namespace app {

// Keys of the window list's entries, read by the Mission Control scans.
inline constexpr char ownerKey[] = "kCGWindowOwnerName";
inline constexpr char layerKey[] = "kCGWindowLayer";
inline constexpr char boundsKey[] = "kCGWindowBounds";

}  // namespace app
