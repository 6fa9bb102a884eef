#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "platform/x11/tray/rasteriser.h"

namespace x11 {

// The PNG icons of the menu's colour dots. The menu is rebuilt each time it opens with the
// same few colours, so each is drawn once and kept.
class DotIcons {
public:
    // Menus show their icons at this many pixels.
    static constexpr int pixelSize = 16;

    explicit DotIcons(Rasteriser rasterise) : rasterise_(std::move(rasterise)) {}

    // Empty when the dot cannot be drawn.
    std::vector<std::uint8_t> operator()(const platform::Colour& colour);

private:
    Rasteriser rasterise_;
    std::vector<std::pair<platform::Colour, std::vector<std::uint8_t>>> drawn_;
};

}  // namespace x11
