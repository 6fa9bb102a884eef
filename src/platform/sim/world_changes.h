#pragma once

#include <string>
#include <vector>

#include "platform/sim/world.h"

namespace sim {

struct ImpliedNotification {
    enum class Centre { application, workspace };
    Centre centre;
    std::string name;
    bool operator==(const ImpliedNotification&) const = default;
};

// The platform notifications a change from one world to the next implies, in posting order:
// screen parameters did change (displays or screens changed), screens did sleep (every display
// asleep now, not before) or did wake (not every display asleep any more), active space did
// change (the managed display spaces changed).
std::vector<ImpliedNotification> impliedNotifications(const World& before, const World& after);

}  // namespace sim
