#pragma once

#include "labels/bar_scan.h"
#include "labels/overlay_content.h"
#include "model/space.h"
#include "store/store.h"

namespace labels {

// The labels over an expanded bar, one thumbnail per space of `info` in order: a 26-point strip
// across the bar ending at the thumbnails' bottom, no band, and a pill hanging 12 points above
// the bottom of each thumbnail whose space has a name or a colour.
OverlayContent thumbnailLabels(const BarScan& bar, const model::DisplayInfo& info,
                               const store::Map& names, const store::Map& colours);

}  // namespace labels
