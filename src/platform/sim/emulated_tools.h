#pragma once

#include "platform/process_launcher.h"
#include "platform/sim/mac_locations.h"
#include "platform/sim/recorder.h"

namespace sim {

// The macOS tools the program starts, emulated in-process so nothing outside the test's
// folders is touched: "/usr/bin/ditto SRC DST" copies the tree, "/usr/bin/xattr" succeeds
// without doing anything, "/bin/sh" and "/usr/bin/open" are not run at all. Any other
// executable cannot be started. Every launch is recorded as a `launch` event.
class EmulatedTools : public platform::ProcessLauncher {
public:
    EmulatedTools(const MacLocations& locations, Recorder& recorder)
        : locations_(locations), recorder_(recorder) {}

    platform::TaskResult runToExit(const std::string& executable,
                                   const std::vector<std::string>& arguments) override;
    std::optional<platform::LaunchError> start(const std::string& executable,
                                               const std::vector<std::string>& arguments) override;

private:
    // Runs the emulated tool to its end: its exit status, or why it cannot be started.
    platform::TaskResult emulate(const std::string& executable,
                                 const std::vector<std::string>& arguments);
    void record(const std::string& executable, const std::vector<std::string>& arguments,
                bool waited, const platform::TaskResult& result);

    const MacLocations& locations_;
    Recorder& recorder_;
};

}  // namespace sim
