#pragma once

#include <optional>
#include <string>
#include <vector>

#include "labels/pill.h"
#include "model/space.h"
#include "platform/defaults.h"
#include "platform/drawing.h"
#include "platform/geometry.h"
#include "store/store.h"

namespace labels {

// The labels over a collapsed bar: the overlay window's rectangle (global coordinates), the
// dark band behind the pills and the pills (both in strip coordinates, origin top-left).
struct SlimLayout {
    platform::Rect strip;
    platform::Rect band;
    std::vector<Pill> pills;
};

// Absent when the labels cannot be laid out: none, not one per space, or too wide for the bar.
// Texts are measured with `drawing`, the same text system that draws them.
std::optional<SlimLayout> slimLayout(const platform::Rect& bar,
                                     const std::vector<std::string>& labels,
                                     const model::DisplayInfo& info, const store::Map& names,
                                     const store::Map& colours, platform::UserDefaults& defaults,
                                     platform::Drawing& drawing);

}  // namespace labels
