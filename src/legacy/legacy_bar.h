#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace legacy {

// One spaces bar read from the Dock's accessibility tree: its frame, its items left to right and
// the text the Dock shows for each item.
struct LegacyBar {
    platform::Rect bar;
    std::vector<platform::Rect> items;
    std::vector<std::string> titles;

    friend bool operator==(const LegacyBar&, const LegacyBar&) = default;
};

// The smallest rectangle holding all of them; a zero rectangle for none.
platform::Rect unionOf(const std::vector<platform::Rect>& rects);

}  // namespace legacy
