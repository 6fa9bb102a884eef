// Each notification centre delivers a post to its observers, on the main thread; the local
// centres keep to themselves.
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>

#include "host/host_fixture.h"

namespace conformance {

namespace {

using HostNotifications = HostTest;

constexpr char posted[] = "com.quorvanelisket.korvel.conformance.posted";
constexpr char other[] = "com.quorvanelisket.korvel.conformance.other";

struct Centre {
    const char* name;
    std::function<platform::NotificationCenter&(platform::Host&)> of;
};

const Centre centres[] = {
    {"workspace", [](platform::Host& h) -> auto& {return h.workspaceNotifications();
}  // namespace
}  // namespace conformance
, {"application", [](platform::Host& h) -> auto& {return h.applicationNotifications();
}
}
, {"distributed", [](platform::Host& h) -> auto& {return h.distributedNotifications();
}
}
,
}
;

struct Heard {
    int posted = 0;
    int other = 0;
    bool onMain = true;
};

TEST_F(HostNotifications, APostOnEachCentreReachesItsObserversOnTheMainThread) {
    // Observers live as long as their centre, so what they count outlives each case.
    Heard heard[std::size(centres)];
    for (std::size_t i = 0; i < std::size(centres); ++i) {
        SCOPED_TRACE(centres[i].name);
        auto& notifications = centres[i].of(host());
        auto& counts = heard[i];
        notifications.addObserver(posted, [&] {
            ++counts.posted;
            counts.onMain = counts.onMain && onMainThread();
        });
        notifications.addObserver(other, [&] { ++counts.other; });
        // A distributed observer hears only once its centre listens.
        notifications.whenListening([&] { notifications.post(posted); });
        EXPECT_TRUE(runUntil([&] { return counts.posted > 0; }));
        EXPECT_TRUE(counts.onMain);
        EXPECT_EQ(counts.other, 0);
    }
}

TEST_F(HostNotifications, LocalCentresDoNotHearEachOther) {
    int workspaceHeard = 0, applicationHeard = 0;
    host().workspaceNotifications().addObserver(other, [&] { ++workspaceHeard; });
    host().applicationNotifications().addObserver(other, [&] { ++applicationHeard; });
    host().applicationNotifications().post(other);
    EXPECT_TRUE(runUntil([&] { return applicationHeard > 0; }));
    EXPECT_EQ(workspaceHeard, 0);
    host().workspaceNotifications().post(other);
    EXPECT_TRUE(runUntil([&] { return workspaceHeard > 0; }));
    EXPECT_EQ(applicationHeard, 1);
}

}  // namespace

}  // namespace conformance
