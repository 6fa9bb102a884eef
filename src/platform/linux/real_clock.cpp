/*
 * Both clocks go through one helper that turns a kernel timespec into fractional seconds.
 */
#include "platform/linux/real_clock.h"

#include <time.h>

namespace linuxhost {

namespace {

double seconds(clockid_t clock) {
    timespec ts{};
    ::clock_gettime(clock, &ts);
    // 2 s and 500000000 ns give 2.5.
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

}  // namespace

double RealClock::systemUptime() {
    return seconds(CLOCK_MONOTONIC);
}
double RealClock::wallClockNow() {
    return seconds(CLOCK_REALTIME);
}

}  // namespace linuxhost
