#pragma once

#include <algorithm>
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
    // When it was launched, in seconds since 1 January 1970; absent when the platform does not
    // know (an application the system's launcher did not start).
    std::optional<double> launchDate;
};

// The applications, the earliest started first: by launch date, those whose date is unknown
// after every one whose date is known, and by process identifier where the dates do not tell.
// The workspace keeps no order of its own, so whoever relies on one orders them here; every
// process that sees the same applications orders them alike.
inline std::vector<RunningApplication> inStartOrder(std::vector<RunningApplication> apps) {
    std::sort(apps.begin(), apps.end(),
              [](const RunningApplication& a, const RunningApplication& b) {
                  if (a.launchDate.has_value() != b.launchDate.has_value())
                      return a.launchDate.has_value();
                  if (a.launchDate && *a.launchDate != *b.launchDate)
                      return *a.launchDate < *b.launchDate;
                  return a.processIdentifier < b.processIdentifier;
              });
    return apps;
}

// The shared workspace: running applications and what the system does on the program's behalf.
// The reads of running applications are safe from any thread; the rest is the main thread's.
class Workspace {
public:
    virtual ~Workspace() = default;

    // The running applications of the user, in no particular order. The platform refreshes its
    // list only while the main thread's event loop turns: an application that started or ended
    // since the loop last turned may be missing or still listed, and on another thread the list
    // is as fresh as the main thread last made it.
    virtual std::vector<RunningApplication> runningApplications() = 0;
    virtual std::optional<RunningApplication> runningApplication(std::int32_t pid) = 0;
    // Asks the running application to quit, as its own Quit command would.
    virtual void terminateApplication(std::int32_t pid) = 0;

    // Those with the bundle identifier, the earliest started first (inStartOrder).
    std::vector<RunningApplication> runningApplications(const std::string& bundleIdentifier) {
        std::vector<RunningApplication> found;
        for (auto& app : runningApplications())
            if (app.bundleIdentifier == bundleIdentifier) found.push_back(app);
        return inStartOrder(std::move(found));
    }
};

}  // namespace platform
