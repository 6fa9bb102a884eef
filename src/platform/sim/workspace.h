#pragma once

#include "platform/linux/instance_registry.h"
#include "platform/sim/recorder.h"
#include "platform/sim/world_source.h"
#include "platform/workspace.h"

namespace sim {

// The world's running applications in its order, then the live instances of the program
// (this one included once its shared application exists), oldest first; all of it the other
// way round when the world says `runningApplicationsReversed`. Asking one to quit is recorded
// as a `terminateApplication` event; nothing is signalled.
class SimWorkspace : public platform::Workspace {
public:
    SimWorkspace(WorldSource& world, const linuxhost::InstanceRegistry& instances,
                 Recorder& recorder)
        : world_(world), instances_(instances), recorder_(recorder) {}

    std::vector<platform::RunningApplication> runningApplications() override;
    std::optional<platform::RunningApplication> runningApplication(std::int32_t pid) override;
    void terminateApplication(std::int32_t pid) override;

private:
    WorldSource& world_;
    const linuxhost::InstanceRegistry& instances_;
    Recorder& recorder_;
};

}  // namespace sim
