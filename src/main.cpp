#include "platform/sim/sim_host.h"

int main(int, char**) {
    auto host = sim::makeHost(sim::HostOptions::fromEnvironment());
    return 0;
}
