#pragma once

#include "platform/resource_values.h"
#include "platform/security.h"
#include "platform/sim/mac_locations.h"
#include "platform/sim/world_source.h"

namespace sim {

// Resource values: the world's bundle says whether its own locations (its path and its
// original path) lie on a read-only volume; any other path is asked of the real file system.
class SimResourceValues : public platform::ResourceValues {
public:
    SimResourceValues(WorldSource& world, const MacLocations& locations)
        : world_(world), locations_(locations) {}

    std::optional<bool> volumeIsReadOnly(const std::string& path) override;

private:
    WorldSource& world_;
    const MacLocations& locations_;
};

// The relocation lookup exists exactly when the world's bundle has an original path, and
// answers it for the bundle's own path; other paths have no answer.
class SimSecurity : public platform::Security {
public:
    explicit SimSecurity(WorldSource& world) : world_(world) {}

    platform::OriginalPathLookup originalPathLookup() override;

private:
    WorldSource& world_;
};

}  // namespace sim
