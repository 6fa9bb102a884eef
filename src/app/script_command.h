#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/host.h"

namespace app {

// The command's share of the program. `processArguments` are the raw process arguments,
// program path first, as for `runProgram`.

// Whether the arguments ask for a script option, which the command runs itself; anything else
// goes to the application program.
bool isScriptCommand(const std::vector<std::string>& processArguments);

// Start-up, then the script option the arguments ask for; gives the exit status. Loads neither
// the event loop nor drawing, so it never needs the runtime the host's modules share.
int runScriptCommand(platform::Host& host, const std::vector<std::string>& processArguments,
                     std::ostream& out);

}  // namespace app
