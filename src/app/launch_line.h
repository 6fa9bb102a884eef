#pragma once

#include <string>
#include <vector>

#include "model/space.h"
#include "platform/process_info.h"
#include "platform/screens.h"

namespace app {

// What the diagnostic log records once per launch: the system, the Mission Control path, the
// permission, the screens' sizes and the number of spaces on each display.
std::string launchLine(const platform::OperatingSystemVersion& os, bool dockDrawn, bool trusted,
                       const std::vector<platform::Screen>& screens,
                       const std::vector<model::DisplayInfo>& displays);

}  // namespace app
