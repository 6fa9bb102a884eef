#pragma once

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the machine started: monotonic, for intervals and the log's time stamps.
    virtual double systemUptime() = 0;
    // Seconds since 1 January 1970.
    virtual double wallClockNow() = 0;
};

}  // namespace platform
