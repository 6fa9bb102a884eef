#pragma once

#include <memory>
#include <string>

#include "platform/sim/glib_module.h"

namespace sim {

// Opens the GLib module: beside the executable first, then in the folder it was built into.
// When it cannot be loaded, the reason goes to standard error and an inert stand-in answers.
std::unique_ptr<GlibModule> loadGlibModule();

}  // namespace sim
