#pragma once

#include <vector>

#include "platform/x11/ewmh/monitor.h"

namespace x11 {

class Connection;

// The active monitors, the main one first (primaryFirst). Without RandR 1.5, or when it lists
// none, the whole root window is the one monitor.
std::vector<Monitor> readMonitors(Connection& connection);

}  // namespace x11
