#include <iostream>
#include <string>
#include <vector>

#include "app/entry.h"
#include "platform/sim/sim_host.h"

// The application program: the menu-bar application and every option that waits for events or
// draws. It shares the C++ runtime with the host's modules.
int main(int argc, char** argv) {
    auto host = sim::makeHost(sim::HostOptions::fromEnvironment());
    return app::runProgram(*host, std::vector<std::string>(argv, argv + argc), std::cout);
}
