#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/workspace.h"

namespace linuxhost {

// The live instances of the program started through this host, shared between real
// processes: one small file per instance in a folder of the simulated user's home. An entry
// counts only while its process lives (and is the same process: its start time is kept, so a
// reused pid does not count).
//
// An instance's launch date is the moment it entered the registry. Entering is serialised by a
// lock on the folder and each entry's moment is later than every entry already there, so two
// instances started at the same moment still get different dates, in the order they entered,
// and each one, once entered, sees every instance that entered before it.
class InstanceRegistry {
public:
    explicit InstanceRegistry(std::string folder);
    ~InstanceRegistry();

    // Enters this process; withdrawn when the registry object goes, in the registering process.
    void registerSelf(const platform::RunningApplication& self);
    // The live instances, in the order they entered. Stale entries are removed on the way.
    std::vector<platform::RunningApplication> liveInstances() const;

private:
    struct Entry;
    std::vector<Entry> entries() const;
    std::string entryPath(int pid) const;

    std::string folder_;
    std::optional<int> registeredPid_;
};

}  // namespace linuxhost
