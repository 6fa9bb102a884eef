#include <iostream>
#include <string>
#include <vector>

#include "app/script_command.h"
#include "platform/sim/program_paths.h"
#include "platform/sim/sim_host.h"

// The command: runs the script options itself and hands everything else to the application
// program, so that the calls scripts make on every space change start like a bare process.
int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv, argv + argc);
    if (!app::isScriptCommand(arguments)) return sim::runApplicationProgram(argv);
    auto options = sim::HostOptions::fromEnvironment();
    options.ownCxxRuntime = true;
    auto host = sim::makeHost(std::move(options));
    return app::runScriptCommand(*host, arguments, std::cout);
}
