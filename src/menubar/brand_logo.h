#pragma once

#include <memory>

#include "platform/drawing.h"

namespace menubar {

// The coloured mark with the two-line wordmark "Quorvane" / "Lisket" beside it, `height` points
// high and as wide as the mark and the longer line need. Not a template: it keeps its colours.
// The text takes the label colour of whatever it is drawn into.
std::shared_ptr<const platform::Image> brandLogo(platform::Drawing& drawing, double height = 52);

}  // namespace menubar
