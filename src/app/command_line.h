#pragma once

#include <ostream>

#include "app/options.h"
#include "app/startup.h"
#include "platform/host.h"

namespace app {

// Does the job of a recognised option and gives the exit status.
int runOption(Option option, const Startup& startup, platform::Host& host, std::ostream& out);

}  // namespace app
