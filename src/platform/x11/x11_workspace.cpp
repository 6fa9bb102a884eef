#include "platform/x11/x11_workspace.h"

#include <signal.h>

namespace x11 {

std::optional<platform::RunningApplication> X11Workspace::runningApplication(std::int32_t pid) {
    for (auto& app : runningApplications())
        if (app.processIdentifier == pid) return app;
    return std::nullopt;
}

void X11Workspace::terminateApplication(std::int32_t pid) {
    // Only a listed instance: a pid alone may since have gone to another process.
    if (runningApplication(pid)) ::kill(pid, SIGTERM);
}

}  // namespace x11
