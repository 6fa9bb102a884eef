#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace app {

// The process-wide values made before any option is looked at; written once, then only read.
struct Startup {
    // The process arguments without the program path, as valid UTF-8.
    std::vector<std::string> args;
    // "--trace" anywhere in `args`: the watch loop prints what it labels.
    bool trace = false;
};

// The start-up sequence. The change notification's name, the window-list keys and the palette
// are constants, in place before the first instruction runs; what is left to do, in order, is
// the settings migration and then reading the arguments.
Startup startUp(platform::Host& host, const std::vector<std::string>& processArguments);

}  // namespace app
