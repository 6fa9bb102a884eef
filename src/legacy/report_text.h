#pragma once

#include <string>

#include "platform/geometry.h"

namespace legacy {

// How the diagnostic log writes numbers and rectangles: whole points, truncated toward zero,
// a rectangle as "x,y wxh".
std::string wholeText(double value);
std::string rectText(const platform::Rect& rect);

}  // namespace legacy
