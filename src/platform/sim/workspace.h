#pragma once

#include "platform/sim/instance_registry.h"
#include "platform/sim/world_source.h"
#include "platform/workspace.h"

namespace sim {

// The world's running applications in its order, then the live instances of the program
// (this one included once its shared application exists), oldest first.
class SimWorkspace : public platform::Workspace {
  public:
    SimWorkspace(WorldSource& world, const InstanceRegistry& instances)
        : world_(world), instances_(instances) {}

    std::vector<platform::RunningApplication> runningApplications() override;
    std::optional<platform::RunningApplication> runningApplication(std::int32_t pid) override;

  private:
    WorldSource& world_;
    const InstanceRegistry& instances_;
};

}  // namespace sim
