#pragma once

#include "platform/linux/posix_file_system.h"
#include "platform/sim/mac_locations.h"
#include "platform/sim/recorder.h"

namespace sim {

// The simulated Mac's file manager: real files, a Mac's system locations taken where `locations`
// puts them. Moving and removing whole items, what the program does to bundles, are recorded as
// events.
class SimFileSystem : public linuxhost::PosixFileSystem {
public:
    SimFileSystem(std::string home, const MacLocations& locations, Recorder& recorder,
                  linuxhost::SystemCalls& calls);

    platform::FileResult moveItem(const std::string& from, const std::string& to) override;
    platform::FileResult removeItem(const std::string& path) override;

private:
    Recorder& recorder_;
};

}  // namespace sim
