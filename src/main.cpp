#include <iostream>
#include <string>
#include <vector>

#include "app/entry.h"
#include "platform/sim/sim_host.h"

int main(int argc, char** argv) {
    auto host = sim::makeHost(sim::HostOptions::fromEnvironment());
    return app::runProgram(*host, std::vector<std::string>(argv, argv + argc), std::cout);
}
