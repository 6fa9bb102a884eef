#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace labels {

// The texts of a collapsed spaces bar, one list per display element of the bar, read from the
// "WindowManager" process's accessibility tree. It may block (each request up to the messaging
// timeout), so it runs on the background queue and touches nothing but the host.
std::vector<std::vector<std::string>> spacesBarTitles(platform::Host& host);

// The cached list of bar titles for a display with `count` spaces that comes `rank`-th (from 0,
// in the order of the displays) among the displays with that many spaces. The bar lists its
// display elements in the displays' order, so when several lists have that length the k-th
// display takes the k-th; when only one has, every display of that count takes it. Absent when
// no list fits.
const std::vector<std::string>* cachedTitlesFor(const std::vector<std::vector<std::string>>& cached,
                                                std::size_t count, std::size_t rank);

// "slimStyle" is exactly "tab": collapsed-bar labels hang from the top like tabs.
bool slimStyleIsTab(platform::UserDefaults& defaults);

}  // namespace labels
