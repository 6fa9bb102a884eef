#pragma once

#include <string>
#include <vector>

#include "model/space.h"
#include "platform/host.h"

namespace labels {

// The texts of a collapsed spaces bar, one list per display element of the bar, read from the
// "WindowManager" process's accessibility tree. It may block (each request up to the messaging
// timeout), so it runs on the background queue and touches nothing but the host.
std::vector<std::vector<std::string>> spacesBarTitles(platform::Host& host);

// The labels of a collapsed bar on the display `info`, from the bar titles last read (one list
// per display element of the bar, in the order of the displays). With several lists as long as
// the display has spaces, the k-th display of that count takes the k-th; with one, every
// display of that count takes it. Failing that, the default titles when every space is a
// desktop; else none.
std::vector<std::string> labelsFromTitles(const std::vector<std::vector<std::string>>& titles,
                                          const std::vector<model::DisplayInfo>& displays,
                                          const model::DisplayInfo& info);

// "slimStyle" is exactly "tab": collapsed-bar labels hang from the top like tabs.
bool slimStyleIsTab(platform::UserDefaults& defaults);

}  // namespace labels
