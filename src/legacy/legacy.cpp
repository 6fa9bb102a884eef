#include "legacy/legacy.h"

namespace legacy {

std::int64_t Legacy::major() const {
    std::call_once(majorOnce_,
                   [this] { major_ = host_.processInfo().operatingSystemVersion().major; });
    return major_;
}

bool Legacy::forced() const {
    std::call_once(forcedOnce_, [this] { forced_ = host_.defaults().boolean("forceLegacy"); });
    return forced_;
}

bool Legacy::active() const {
    // Below the threshold the switch does not matter, so it is not even read.
    std::call_once(activeOnce_, [this] { active_ = major() < firstSlimBarMajor || forced(); });
    return active_;
}

}  // namespace legacy
