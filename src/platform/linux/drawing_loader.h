#pragma once

#include <memory>

#include "platform/drawing.h"

namespace linuxhost {

// Loads the drawing module (Cairo, Pango, gdk-pixbuf), so that a run that never draws never
// loads those libraries. The module is looked for beside the executable, then in the build's
// module folder. Null, with the reason on standard error, when it cannot be loaded. The module
// is never unloaded.
std::unique_ptr<platform::Drawing> loadDrawing();

}  // namespace linuxhost
