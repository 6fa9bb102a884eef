#pragma once

#include <memory>

#include "platform/drawing.h"

namespace menubar {

// An attributed string as an image of the size it measures, for looking at menu titles: runs
// with no font take `defaultFont`, runs with no colour the label colour, as in a menu line.
std::shared_ptr<const platform::Image> textImage(platform::Drawing& drawing,
                                                 platform::AttributedString text,
                                                 platform::Font defaultFont = platform::menuFont);

}  // namespace menubar
