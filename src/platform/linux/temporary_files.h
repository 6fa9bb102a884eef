#pragma once

#include <optional>
#include <string>

#include "platform/linux/system_calls.h"

namespace linuxhost {

// The temporary files of atomic writes. A writer killed between creating its temporary file and
// renaming it over the target leaves the file behind; the name says whose it was, so a later
// writer can tell an abandoned file from one still being written.
//
// ".TARGET.PID-START.N.tmp": hidden, beside the target; PID and START (clock ticks since boot)
// name the writing process, N counts its writes. Earlier versions wrote ".TARGET.PID.N.tmp".

// A fresh temporary name for a write of this process to `path`, in the same folder.
std::string temporaryNameFor(const std::string& path);

// The process that wrote the temporary file of this name; absent for any other name.
struct TemporaryWriter {
    int pid = 0;
    std::optional<unsigned long long> startTime;  // absent in names of earlier versions
};
std::optional<TemporaryWriter> temporaryWriter(const std::string& name);

// Whether the writer can no longer finish: its process has ended. For a name of an earlier
// version, which lacks the start time, a running process with that pid counts as the writer.
bool isAbandoned(const TemporaryWriter& writer);

// Removes the temporary files in `folder` whose writers are gone; failures are ignored.
void removeAbandonedTemporaryFiles(const std::string& folder, SystemCalls& calls);

}  // namespace linuxhost
