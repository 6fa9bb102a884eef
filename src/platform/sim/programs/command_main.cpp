#include <iostream>
#include <string>
#include <vector>

#include "app/entry.h"
#include "platform/linux/program_paths.h"
#include "platform/linux/start_up_memory.h"
#include "platform/linux/user_folders.h"
#include "platform/sim/sim_host.h"

// The command: runs what needs no event loop itself and hands everything else to the
// application program, so that the calls scripts make on every space change start like a bare
// process. Without HOME the home folder comes from the password database, which a statically
// linked program cannot ask; the application program can.
int main(int argc, char** argv) {
    // First of all: the option a script runs on every space change is over in a millisecond, and
    // page faults one by one would be a good part of it. Starting the application costs more
    // than this anyway.
    linuxhost::makeStartUpMemoryPresent();
    std::vector<std::string> arguments(argv, argv + argc);
    if (app::needsEventLoop(arguments) || !linuxhost::homeVariableIsSet())
        return linuxhost::runApplicationProgram(argv);
    auto host = sim::makeHost(sim::HostOptions::fromEnvironment());
    return app::runOptionWithoutEventLoop(*host, arguments, std::cout);
}
