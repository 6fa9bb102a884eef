#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct RunningApplication {
    std::int32_t processIdentifier = 0;
    std::optional<std::string> bundleIdentifier;
    std::optional<std::string> localizedName;
    std::optional<std::string> bundlePath;
};

// The shared workspace: running applications and what the system does on the program's behalf.
class Workspace {
public:
    virtual ~Workspace() = default;

    // In the order they started, the earliest first.
    virtual std::vector<RunningApplication> runningApplications() = 0;
    virtual std::optional<RunningApplication> runningApplication(std::int32_t pid) = 0;
    // Asks the running application to quit, as its own Quit command would.
    virtual void terminateApplication(std::int32_t pid) = 0;

    // Those with the bundle identifier, in the same order.
    std::vector<RunningApplication> runningApplications(const std::string& bundleIdentifier) {
        std::vector<RunningApplication> found;
        for (auto& app : runningApplications())
            if (app.bundleIdentifier == bundleIdentifier) found.push_back(app);
        return found;
    }
};

}  // namespace platform
