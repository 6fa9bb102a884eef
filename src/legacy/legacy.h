#pragma once

#include <mutex>

#include "platform/host.h"

namespace legacy {

// Which Mission Control path this run uses. The system says which overview it has (see
// platform::SystemTraits): where the Dock draws Mission Control only the legacy path works; on
// the slim bar, "forceLegacy" can still ask for it; without Mission Control there is no path.
// Each value is read once, on first use, and holds for the run: one object per process.
class Legacy {
public:
    explicit Legacy(platform::Host& host) : host_(host) {}

    platform::MissionControlPath path() const;
    bool forced() const;
    bool active() const;

private:
    platform::Host& host_;
    mutable std::once_flag pathOnce_, forcedOnce_, activeOnce_;
    mutable platform::MissionControlPath path_ = platform::MissionControlPath::none;
    mutable bool forced_ = false;
    mutable bool active_ = false;
};

}  // namespace legacy
