#pragma once

#include <ostream>

#include "app/options.h"
#include "app/startup.h"
#include "platform/host.h"

namespace app {

// Does the job of a script option (see `isScriptOption`) and gives the exit status.
int runScriptOption(Option option, const Startup& startup, platform::Host& host, std::ostream& out);

}  // namespace app
