#pragma once

#include <memory>

#include "platform/clock.h"

namespace mac {

// Uptime as NSProcessInfo counts it (the machine's time awake since it started) and the wall
// clock. Safe from any thread.
std::unique_ptr<platform::Clock> makeClock();

}  // namespace mac
