#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/host.h"

namespace app {

// What every host's executables call. `processArguments` are the raw process arguments,
// program path first.

// The program: start-up, then either one command-line option or the menu-bar application.
// Gives the exit status.
int runProgram(platform::Host& host, const std::vector<std::string>& processArguments,
               std::ostream& out);

// Whether what the arguments ask for needs the event loop: the menu-bar application and the
// options that wait for events, draw or show an interface. The options scripts call often
// (listing, naming and colouring spaces, the login item, help and version) do not, so a host
// can run them in a command that starts without the event loop, its modules or the runtime they
// share, and hand the rest on.
bool needsEventLoop(const std::vector<std::string>& processArguments);

// For such a command: start-up, then the option the arguments ask for when it needs no event
// loop (status 1 otherwise). Reaches nothing of the menu-bar application, so a command linked
// statically carries none of it.
int runOptionWithoutEventLoop(platform::Host& host,
                              const std::vector<std::string>& processArguments, std::ostream& out);

}  // namespace app
