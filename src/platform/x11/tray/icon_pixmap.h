#pragma once

#include <cstdint>
#include <vector>

#include "platform/drawing.h"

namespace x11 {

// One size of a tray item's icon as StatusNotifierItem sends it (`(iiay)`): each pixel four
// bytes A, R, G, B in network order, not premultiplied, rows from the top.
struct IconPixmap {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> argb;

    // The same icon drawn again is no news to a panel.
    bool operator==(const IconPixmap&) const = default;
};

IconPixmap iconPixmap(const platform::Bitmap& bitmap);

}  // namespace x11
