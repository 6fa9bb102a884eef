#include "platform/sim/world_changes.h"

#include "platform/notifications.h"

namespace sim {

namespace {

// The raw member as the file gave it; absent and null read alike.
nlohmann::json member(const World& world, const char* key) {
    return world.source.contains(key) ? world.source[key] : nlohmann::json();
}

// The display layout: the displays without their power state. A display going to sleep is a
// sleep, not a change of the screens' parameters.
nlohmann::json layout(const World& world) {
    auto displays = member(world, "displays");
    if (displays.is_array())
        for (auto& display : displays)
            if (display.is_object()) display.erase("asleep");
    return displays;
}

}  // namespace

std::vector<ImpliedNotification> impliedNotifications(const World& before, const World& after) {
    using Centre = ImpliedNotification::Centre;
    namespace name = platform::notification;
    std::vector<ImpliedNotification> posted;
    if (layout(before) != layout(after) || member(before, "screens") != member(after, "screens"))
        posted.push_back({Centre::application, name::screenParametersDidChange});
    bool slept = before.allDisplaysAsleep(), sleeps = after.allDisplaysAsleep();
    if (!slept && sleeps) posted.push_back({Centre::workspace, name::screensDidSleep});
    if (slept && !sleeps) posted.push_back({Centre::workspace, name::screensDidWake});
    if (before.managedDisplaySpaces.value_or(platform::Value()) !=
        after.managedDisplaySpaces.value_or(platform::Value()))
        posted.push_back({Centre::workspace, name::activeSpaceDidChange});
    return posted;
}

}  // namespace sim
