#pragma once

#include "platform/process_launcher.h"

namespace x11 {

// Starts real programs with posix_spawn: the arguments reach them as given, with no shell, and
// the environment is this process's. Main thread only.
class PosixProcessLauncher : public platform::ProcessLauncher {
public:
    platform::TaskResult runToExit(const std::string& executable,
                                   const std::vector<std::string>& arguments) override;
    std::optional<platform::LaunchError> start(const std::string& executable,
                                               const std::vector<std::string>& arguments) override;
};

}  // namespace x11
