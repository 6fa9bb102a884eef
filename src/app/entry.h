#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/host.h"

namespace app {

// The program: start-up, then either one command-line option or the menu-bar application.
// `processArguments` are the raw process arguments, program path first. Gives the exit status.
int runProgram(platform::Host& host, const std::vector<std::string>& processArguments,
               std::ostream& out);

}  // namespace app
