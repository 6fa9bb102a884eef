#pragma once

#include <string>

#include "platform/geometry.h"

namespace legacy {

// How the diagnostic log writes numbers and rectangles: whole points, truncated toward zero,
// a rectangle as "x,y wxh". Beyond the range of 64-bit integers a number is written as the
// nearest end of it, and a NaN as "nan".
std::string wholeText(double value);
std::string rectText(const platform::Rect& rect);

}  // namespace legacy
