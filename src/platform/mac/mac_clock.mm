#import "platform/mac/mac_clock.h"

#import <Foundation/Foundation.h>
#include <time.h>

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

class MacClock : public platform::Clock {
public:
    double systemUptime() override { return NSProcessInfo.processInfo.systemUptime; }

    double wallClockNow() override {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }
};

}  // namespace

std::unique_ptr<platform::Clock> makeClock() {
    return std::make_unique<MacClock>();
}

}  // namespace mac

NS_ASSUME_NONNULL_END
