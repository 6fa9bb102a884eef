#pragma once

#include <ostream>

namespace app {

// --help: how to start the program, then every option with one line on what it does.
int printHelp(std::ostream& out);

}  // namespace app
