#pragma once

#include <optional>
#include <vector>

#include "labels/overlay_content.h"
#include "legacy/legacy_bar.h"
#include "model/space.h"
#include "platform/drawing.h"
#include "platform/geometry.h"
#include "store/store.h"

namespace legacy {

// The labels for one bar: the overlay window's rectangle (accessibility coordinates) as the
// strip, the pills and, over a slim bar, the band behind them.
using LegacyLabels = labels::OverlayContent;

// A slim bar's items are small buttons, at most 44 points tall; a full bar's are thumbnails.
bool isSlim(const LegacyBar& bar);

// A slim bar taller than this is no bar the labels can sit on.
inline constexpr double slimBarHeightLimit = 90;

// The bar's items where they are drawn: items reported entirely above a slim bar belong inside
// it, one bar height lower.
std::vector<platform::Rect> placedItems(const LegacyBar& bar);

// One row of pills centred on the items, every space labelled (unnamed ones plainly, with the
// bar's own text), over a band that spans them. Texts are measured with `drawing`.
LegacyLabels legacySlimLayout(const std::vector<platform::Rect>& items,
                              const std::vector<std::string>& titles,
                              const platform::Rect& displayBounds, const model::DisplayInfo& info,
                              const store::Map& names, const store::Map& colours,
                              platform::Drawing& drawing);

// One pill under each named or coloured thumbnail, in the label area beneath its picture.
LegacyLabels legacyFullLayout(const std::vector<platform::Rect>& items,
                              const platform::Rect& displayBounds, const model::DisplayInfo& info,
                              const store::Map& names, const store::Map& colours);

}  // namespace legacy
