// Which of the program's running instances stays: the one that finds another leaves, unless it
// came first.
#include "app/single_instance.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::RunningApplication;

RunningApplication instance(std::int32_t pid, std::optional<double> launchDate = std::nullopt) {
    RunningApplication made;
    made.processIdentifier = pid;
    made.bundleIdentifier = "com.quorvanelisket.korvel";
    made.launchDate = launchDate;
    return made;
}

TEST(SingleInstance, TheOneThatFindsAnotherLeavesUnlessItCameFirst) {
    constexpr std::int32_t self = 50;
    struct Case {
        const char* what;
        std::vector<RunningApplication> running;
        bool leaves;
    };
    const Case cases[] = {
        {"alone", {instance(self, 200.0)}, false},
        {"alone and undated", {instance(self)}, false},
        {"not listed, nothing else", {}, false},
        {"an earlier one runs", {instance(9, 100.0), instance(self, 200.0)}, true},
        {"started later than this one", {instance(9, 300.0), instance(self, 200.0)}, false},
        {"the same moment: the smaller pid stays",
         {instance(9, 200.0), instance(self, 200.0)},
         true},
        {"the same moment, this pid smaller", {instance(70, 200.0), instance(self, 200.0)}, false},
        // Started by its executable while this one was opened through the system's launcher.
        {"the running one undated", {instance(70), instance(self, 200.0)}, true},
        {"this one undated", {instance(9, 300.0), instance(self)}, true},
        {"both undated: the smaller pid stays", {instance(9), instance(self)}, true},
        {"both undated, this pid smaller", {instance(70), instance(self)}, false},
        {"not listed itself", {instance(70, 300.0)}, true},
        {"one later and one undated",
         {instance(60, 300.0), instance(70), instance(self, 200.0)},
         true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(app::anotherInstanceCameFirst(c.running, self), c.leaves);
        auto reversed = c.running;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(app::anotherInstanceCameFirst(reversed, self), c.leaves)
            << "listed the other way";
    }
}

// Two started at the same moment each see the other: exactly one stays. (With only one of the
// two dates known both leave, since each counts the other as first: a rare pair, unlike an
// instance opened while one started from a terminal has been running for hours.)
TEST(SingleInstance, OfTwoThatSeeEachOtherExactlyOneStays) {
    using Date = std::optional<double>;
    const std::pair<Date, Date> dates[] = {
        {100.0, 200.0}, {200.0, 100.0}, {100.0, 100.0}, {std::nullopt, std::nullopt}};
    for (auto& [first, second] : dates) {
        SCOPED_TRACE(testing::Message()
                     << "dates " << first.value_or(-1) << " and " << second.value_or(-1));
        std::vector<RunningApplication> both{instance(10, first), instance(20, second)};
        EXPECT_NE(app::anotherInstanceCameFirst(both, 10), app::anotherInstanceCameFirst(both, 20));
    }
}

}  // namespace
