#pragma once

#include <functional>
#include <memory>

#include "platform/drawing.h"

namespace icon {

// generate-icon FOLDER: writes the application icon's pictures into FOLDER (created when
// missing), named and sized as a Mac's icon set holds them, for iconutil to turn into
// AppIcon.icns. Run by the build, never installed; each host's `main` gives it the host's
// drawing. Exit status 0 when every picture was written, 1 when one was not, 2 on wrong use.
int generateIcon(int argc, char** argv,
                 const std::function<std::unique_ptr<platform::Drawing>()>& makeDrawing);

}  // namespace icon
