/*
 * Answers screen and mouse queries from the current world, asked again on each call, so nothing is
 * cached here.
 */
#pragma once

#include "platform/screens.h"
#include "platform/sim/world_source.h"

namespace sim {

class SimScreens : public platform::Screens {
public:
    explicit SimScreens(WorldSource& world) : world_(world) {}
    std::vector<platform::Screen> screens() override { return world_.current()->screens; }
    platform::Point mouseLocation() override { return world_.current()->mouseLocation; }

private:
    WorldSource& world_;
};

}  // namespace sim
