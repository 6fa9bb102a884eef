/*
 * Settles each choice on first use and stores it; active() derives its answer from path() and, on
 * the slim bar, forced(). Concurrent first callers wait in std::call_once until the value is
 * stored.
 */
#include "legacy/legacy.h"

namespace legacy {

platform::MissionControlPath Legacy::path() const {
    std::call_once(pathOnce_, [this] { path_ = host_.systemTraits().missionControlPath(); });
    return path_;
}

bool Legacy::forced() const {
    std::call_once(forcedOnce_, [this] { forced_ = host_.defaults().boolean("forceLegacy"); });
    return forced_;
}

// path() and forced() run inside this call_once, so they need flags of their own: re-entering the
// same flag would deadlock.
bool Legacy::active() const {
    // Only the slim bar leaves a choice, so only there is the switch read.
    std::call_once(activeOnce_, [this] {
        switch (path()) {
            case platform::MissionControlPath::dockDrawn:
                active_ = true;
                break;
            case platform::MissionControlPath::slimBar:
                active_ = forced();
                break;
            case platform::MissionControlPath::none:
                active_ = false;
                break;
        }
    });
    return active_;
}

}  // namespace legacy
