#pragma once

#include <string>

#include "platform/geometry.h"

namespace labels {

// One label over Mission Control's spaces bar, placed by its centre in the overlay view's
// coordinates (origin top-left, y down). Two pills are equal when every field is, so a view can
// skip redrawing an unchanged list.
struct Pill {
    platform::Point center;
    double maxWidth = 0;
    double minWidth = 0;
    std::string text;
    std::string colour;
    bool current = false;
    bool plain = false;  // no fill, regular weight, dimmer text

    friend bool operator==(const Pill&, const Pill&) = default;
};

}  // namespace labels
