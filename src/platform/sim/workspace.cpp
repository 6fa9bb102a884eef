/*
 * Answers application queries from a list built afresh on each call, merging the current world's
 * applications with the registry's live instances. Lookup by pid searches that same list and takes
 * the first match, while a quit request goes only to the recorder.
 */
#include "platform/sim/workspace.h"

#include <algorithm>

namespace sim {

std::vector<platform::RunningApplication> SimWorkspace::runningApplications() {
    auto world = world_.current();
    std::vector<platform::RunningApplication> apps;
    for (auto& app : world->runningApplications) apps.push_back(app.application);
    for (auto& instance : instances_.liveInstances()) {
        // A world that already lists the process keeps its own description of it.
        bool listed = std::any_of(apps.begin(), apps.end(), [&](auto& a) {
            return a.processIdentifier == instance.processIdentifier;
        });
        if (!listed) apps.push_back(instance);
    }
    // Reversed after the merge, so the live instances come first, newest leading.
    if (world->runningApplicationsReversed) std::reverse(apps.begin(), apps.end());
    return apps;
}

std::optional<platform::RunningApplication> SimWorkspace::runningApplication(std::int32_t pid) {
    for (auto& app : runningApplications())
        if (app.processIdentifier == pid) return app;
    return std::nullopt;
}

void SimWorkspace::terminateApplication(std::int32_t pid) {
    recorder_.recordEvent("terminateApplication", {{"pid", pid}});
}

}  // namespace sim
