#include "platform/x11/tray/dot_icons.h"

namespace x11 {

std::vector<std::uint8_t> DotIcons::operator()(const platform::Colour& colour) {
    for (const auto& [drawnColour, png] : drawn_) {
        if (drawnColour == colour) return png;
    }
    // A dot the size of the menu text's capitals, centred in the icon's square.
    const platform::DrawnImage dot({pixelSize, pixelSize},
                                   [colour](platform::GraphicsContext& context) {
                                       context.fill(platform::Path::oval({3, 3, 10, 10}), colour);
                                   });
    std::vector<std::uint8_t> png;
    if (auto bitmap = rasterise_(dot, pixelSize)) {
        if (auto data = bitmap->pngData()) png.assign(data->begin(), data->end());
    }
    drawn_.emplace_back(colour, png);
    return png;
}

}  // namespace x11
