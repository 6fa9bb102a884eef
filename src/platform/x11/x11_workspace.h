#pragma once

#include "platform/linux/instance_registry.h"
#include "platform/workspace.h"

namespace x11 {

// The running applications this host knows of: the program's own instances, as the shared
// registry lists them. A Linux desktop has no list of applications to ask. The reads are safe
// from any thread.
class X11Workspace : public platform::Workspace {
public:
    explicit X11Workspace(linuxhost::InstanceRegistry& instances) : instances_(instances) {}

    std::vector<platform::RunningApplication> runningApplications() override {
        return instances_.liveInstances();
    }
    std::optional<platform::RunningApplication> runningApplication(std::int32_t pid) override;
    // As a desktop's session manager asks a program to quit: SIGTERM.
    void terminateApplication(std::int32_t pid) override;

private:
    linuxhost::InstanceRegistry& instances_;
};

}  // namespace x11
