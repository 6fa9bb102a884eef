#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Why a process could not be started, worded by the system.
struct LaunchError {
    std::string reason;
};

// A process that was waited for: how it ended, or why it never started.
struct TaskResult {
    std::optional<int> terminationStatus;  // absent when it could not be started
    std::optional<LaunchError> launchError;

    bool exitedCleanly() const { return terminationStatus == 0; }
};

// Starts other programs (the system's tools), as tasks with an executable and arguments. Main
// thread only.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    // Starts the executable and waits until it exits.
    virtual TaskResult runToExit(const std::string& executable,
                                 const std::vector<std::string>& arguments) = 0;
    // Starts the executable and leaves it running; it may outlive this process. Empty on
    // success.
    virtual std::optional<LaunchError> start(const std::string& executable,
                                             const std::vector<std::string>& arguments) = 0;
};

}  // namespace platform
