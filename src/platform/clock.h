#pragma once

#include <chrono>

namespace platform {

// Safe from any thread.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the machine started: monotonic, for intervals and the log's time stamps.
    virtual double systemUptime() = 0;
    // Seconds since 1 January 1970.
    virtual double wallClockNow() = 0;
};

// The whole second a wall-clock time falls in, rounded down. Done in chrono rather than with
// floor(), which would make the command line load the maths library for this alone.
inline std::chrono::sys_seconds wholeSecondOf(double secondsSince1970) {
    using namespace std::chrono;
    return sys_seconds{floor<seconds>(duration<double>(secondsSince1970))};
}

}  // namespace platform
