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
    // The exit status of a process that exited, the number of the signal that ended one that did
    // not (so a tool killed part way never reads as a success); absent when it could not be
    // started.
    std::optional<int> terminationStatus;
    std::optional<LaunchError> launchError;

    bool exitedCleanly() const { return terminationStatus == 0; }
};

// Starts other programs (the system's tools), as tasks with an executable and arguments. The
// arguments reach the program as they are given, never through a shell. Main thread only.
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
