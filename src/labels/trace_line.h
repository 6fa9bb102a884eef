#pragma once

#include <string>

#include "labels/bar_scan.h"
#include "platform/geometry.h"

namespace labels {

// What `--trace` prints for a labelled bar: whether it is collapsed, its rectangle, its
// thumbnails (whole points) and the mouse location, for example
// slim=false bar=(0.0, 25.0, 1512.0, 160.0) items=["12,40 200x120"] mouse=(700.0, 500.0)
std::string traceLine(const BarScan& candidate, platform::Point mouse);

}  // namespace labels
