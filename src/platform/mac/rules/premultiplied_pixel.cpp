/*
 * Undoes the premultiplication of one pixel and gives its components and opacity as fractions of
 * 1.
 */
#include "platform/mac/rules/premultiplied_pixel.h"

namespace mac {

platform::Colour colourOfPremultipliedPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                            std::uint8_t alpha) {
    // Keeps the division below from dividing by zero.
    if (alpha == 0) return {0, 0, 0, 0};
    double opacity = alpha / 255.0;
    // Red 64 at alpha 128 gives 0.5.
    auto component = [&](std::uint8_t value) { return value / 255.0 / opacity; };
    return {component(red), component(green), component(blue), opacity};
}

}  // namespace mac
