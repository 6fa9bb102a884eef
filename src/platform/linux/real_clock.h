#pragma once

#include "platform/clock.h"

namespace linuxhost {

// The machine's own clocks: uptime from the monotonic clock, wall time from the real-time one.
class RealClock : public platform::Clock {
public:
    double systemUptime() override;
    double wallClockNow() override;
};

}  // namespace linuxhost
