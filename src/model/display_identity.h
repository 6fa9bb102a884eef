#pragma once

#include <string>
#include <vector>

#include "model/space.h"
#include "platform/host.h"
#include "platform/screens.h"
#include "platform/window_server.h"

namespace model {

// The screen's display id from its device description; the main display when it has none.
platform::DisplayID displayID(platform::Host& host, const platform::Screen& screen);

// The display's UUID in text form, the form `DisplayInfo::identifier` takes; empty when the
// display has no UUID.
std::string displayUUID(platform::Host& host, platform::DisplayID display);

// The `DisplayInfo` a screen's labels are drawn from: the one whose identifier is the screen's
// display UUID, else the only one there is; null when the screen has none.
const DisplayInfo* displayInfoForScreen(platform::Host& host, const platform::Screen& screen,
                                        const std::vector<DisplayInfo>& displays);

}  // namespace model
