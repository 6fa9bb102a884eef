#pragma once

#include <optional>

namespace linuxhost {

// A pid alone does not name a process for long: the system hands it out again once its process
// has ended. A pid with the process's start time does.

// When the process started, in clock ticks since boot; absent when it does not exist.
std::optional<unsigned long long> processStartTime(int pid);
// This process's start time, read once.
std::optional<unsigned long long> ownStartTime();
// Whether some process has this pid now (one of another user's counts too).
bool pidInUse(int pid);
// Whether the process that had this pid and start time still runs.
bool processRuns(int pid, unsigned long long startTime);

}  // namespace linuxhost
