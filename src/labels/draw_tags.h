#pragma once

#include <optional>
#include <vector>

#include "labels/pill.h"
#include "platform/drawing.h"
#include "platform/geometry.h"

namespace labels {

// Where a pill goes when its text measures `textWidth`: wide enough for the text plus room at
// the ends, within the pill's limits, 20 high, its origin on whole points around the centre.
platform::Rect pillRect(const Pill& pill, double textWidth);

// Draws the band and the pills into a flipped context (origin top-left, y down). Texts are
// measured with `drawing`, the text system that draws them, so a pill fits its text exactly.
// No pills: nothing at all, not even the band.
void drawTags(platform::GraphicsContext& context, platform::Drawing& drawing,
              const std::optional<platform::Rect>& band, const std::vector<Pill>& pills);

}  // namespace labels
