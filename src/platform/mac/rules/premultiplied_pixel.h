#pragma once

#include <cstdint>

#include "platform/text.h"

namespace mac {

// The colour of one pixel of an 8-bit RGBA bitmap whose colour components are premultiplied by
// its alpha (NSBitmapImageRep's format 0), with the components divided out again. A fully
// transparent pixel is transparent black: it has no colour left to recover.
platform::Colour colourOfPremultipliedPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                            std::uint8_t alpha);

}  // namespace mac
