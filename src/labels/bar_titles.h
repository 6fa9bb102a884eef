#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace labels {

// The texts of a collapsed spaces bar, one list per display element of the bar, read from the
// "WindowManager" process's accessibility tree. It may block (each request up to the messaging
// timeout), so it runs on the background queue and touches nothing but the host.
std::vector<std::vector<std::string>> spacesBarTitles(platform::Host& host);

// "slimStyle" is exactly "tab": collapsed-bar labels hang from the top like tabs.
bool slimStyleIsTab(platform::UserDefaults& defaults);

}  // namespace labels
