// The order the program gives running applications, whatever order the platform lists them in.
#include <gtest/gtest.h>

#include "platform/workspace.h"

namespace {

using platform::RunningApplication;
using Pids = std::vector<std::int32_t>;

// The shared default identifier lets the ordering cases name only a pid and a date, while the
// lookup test overrides it to get an application that must be left out.
RunningApplication app(std::int32_t pid, std::optional<double> launchDate = std::nullopt,
                       std::optional<std::string> bundleIdentifier = "com.example.app") {
    RunningApplication made;
    made.processIdentifier = pid;
    made.launchDate = launchDate;
    made.bundleIdentifier = std::move(bundleIdentifier);
    return made;
}

Pids pids(const std::vector<RunningApplication>& apps) {
    Pids out;
    for (auto& a : apps) out.push_back(a.processIdentifier);
    return out;
}

TEST(StartOrder, EarliestLaunchFirstThenUnknownDatesThenByPid) {
    struct Case {
        const char* what;
        std::vector<RunningApplication> listed;
        Pids ordered;
    };
    // The launch date decides first, the pid breaks ties, and applications without a date come
    // last: of pid 1 undated, 50 at 500 and 2 at 400, the order is 2, 50, 1. Dates must keep their
    // fractions, since at whole seconds 1.8e9 + 0.25 would tie with 1.8e9 and the smaller pid
    // would wrongly come first.
    const Case cases[] = {
        {"nothing", {}, {}},
        {"by date, not by pid", {app(10, 300.0), app(20, 100.0), app(30, 200.0)}, {20, 30, 10}},
        {"the same date: the smaller pid", {app(9, 100.0), app(4, 100.0)}, {4, 9}},
        {"dates a fraction apart", {app(1, 1.8e9 + 0.25), app(2, 1.8e9)}, {2, 1}},
        {"unknown dates after known ones", {app(1), app(50, 500.0), app(2, 400.0)}, {2, 50, 1}},
        {"unknown dates by pid", {app(7), app(3), app(5)}, {3, 5, 7}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pids(platform::inStartOrder(c.listed)), c.ordered);
        // The reversed list must give the same result, which shows that the order of the input has
        // no influence.
        auto reversed = c.listed;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(pids(platform::inStartOrder(reversed)), c.ordered) << "listed the other way";
    }
}

// A workspace that lists its applications in the order given.
class ListedWorkspace : public platform::Workspace {
public:
    explicit ListedWorkspace(std::vector<RunningApplication> apps) : apps_(std::move(apps)) {}
    std::vector<RunningApplication> runningApplications() override { return apps_; }
    std::optional<RunningApplication> runningApplication(std::int32_t) override {
        return std::nullopt;
    }
    void terminateApplication(std::int32_t) override {}

private:
    std::vector<RunningApplication> apps_;
};

TEST(StartOrder, ThoseOfABundleIdentifierComeInStartOrder) {
    // Pid 40 started first but has another identifier, so it is filtered out. Pid 10 is the
    // smallest but undated, so it comes last.
    ListedWorkspace listed(
        {app(30, 300.0), app(40, 50.0, "com.example.other"), app(20, 200.0), app(10)});
    // The call goes through the base class because the override without arguments hides the base's
    // overload that takes an identifier.
    platform::Workspace& workspace = listed;
    EXPECT_EQ(pids(workspace.runningApplications("com.example.app")), (Pids{20, 30, 10}));
    EXPECT_EQ(pids(workspace.runningApplications("com.example.none")), Pids{});
}

}  // namespace
