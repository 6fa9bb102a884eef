#include <gtest/gtest.h>

#include <thread>

#include "platform/sim/sim_host.h"
#include "temp_folder.h"

using nlohmann::json;

namespace {

class EventLoop : public ::testing::Test {
  protected:
    EventLoop() {
        sim::HostOptions options;
        options.home = folder.path();
        options.outDir = folder / "out";
        host = sim::makeHost(options);
    }
    platform::EventLoop& loop() { return host->eventLoop(); }
    // Ends the loop should a test go wrong, so a failure never hangs the run.
    std::shared_ptr<platform::Timer> safetyStop() {
        return loop().scheduleOnce(2, [this] {
            ADD_FAILURE() << "the loop was still running";
            host->application().terminate();
        });
    }

    TempFolder folder;
    std::unique_ptr<sim::SimHost> host;
};

}  // namespace

TEST_F(EventLoop, RepeatingTimerFiresUntilInvalidatedAndOneShotOnce) {
    auto guard = safetyStop();
    int ticks = 0, once = 0;
    std::shared_ptr<platform::Timer> repeating;
    repeating = loop().scheduleRepeating(0.001, 0.0002, [&] {
        if (++ticks == 3) repeating->invalidate();
    });
    auto single = loop().scheduleOnce(0.001, [&] { ++once; });
    loop().scheduleOnce(0.02, [&] { loop().stop(); });
    EXPECT_TRUE(repeating->isValid());
    EXPECT_EQ(repeating->interval(), 0.001);
    EXPECT_EQ(repeating->tolerance(), 0.0002);
    loop().run();
    guard->invalidate();
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(repeating->isValid());
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(single->isValid());
}

TEST_F(EventLoop, StateShowsTheCurrentRepeatingTimer) {
    auto first = loop().scheduleRepeating(0.1, 0.02, [] {});
    EXPECT_EQ(json::parse(folder.read("out/state.json"))["timer"],
              json::parse(R"({"interval": 0.1, "tolerance": 0.02})"));
    auto second = loop().scheduleRepeating(2, 0.5, [] {});
    first->invalidate();
    EXPECT_EQ(json::parse(folder.read("out/state.json"))["timer"],
              json::parse(R"({"interval": 2.0, "tolerance": 0.5})"));
    second->invalidate();
    EXPECT_FALSE(json::parse(folder.read("out/state.json")).contains("timer"));
}

TEST_F(EventLoop, TasksPostedFromOtherThreadsRunOnTheMainThreadInOrder) {
    auto guard = safetyStop();
    auto mainThread = std::this_thread::get_id();
    std::vector<int> order;
    bool onMain = true;
    loop().runInBackground([&] {
        for (int i = 0; i < 5; ++i)
            loop().postToMain([&, i] {
                onMain = onMain && std::this_thread::get_id() == mainThread;
                order.push_back(i);
                if (i == 4) loop().stop();
            });
    });
    loop().run();
    guard->invalidate();
    EXPECT_TRUE(onMain);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(EventLoop, BackgroundTasksRunOneAtATimeOffTheMainThread) {
    auto guard = safetyStop();
    auto mainThread = std::this_thread::get_id();
    std::vector<int> order;  // touched only by the worker until it hands back
    bool offMain = true;
    for (int i = 0; i < 3; ++i)
        loop().runInBackground([&, i] {
            offMain = offMain && std::this_thread::get_id() != mainThread;
            order.push_back(i);
            if (i == 2) loop().postToMain([&] { loop().stop(); });
        });
    loop().run();
    guard->invalidate();
    EXPECT_TRUE(offMain);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(EventLoop, TimersKeepFiringInANestedLoopAndTerminateEndsEveryLoop) {
    auto guard = safetyStop();
    int ticksInside = 0;
    bool nested = false;
    auto timer = loop().scheduleRepeating(0.001, 0, [&] {
        if (nested && ++ticksInside == 3) host->application().terminate();
    });
    bool outerReturned = false;
    host->application().run([&] {
        nested = true;
        loop().run();  // a modal loop
        nested = false;
    });
    outerReturned = true;
    guard->invalidate();
    timer->invalidate();
    EXPECT_EQ(ticksInside, 3);
    EXPECT_TRUE(outerReturned);
    EXPECT_NE(folder.read("out/events.jsonl").find("\"event\":\"quit\""), std::string::npos);
}

TEST(EventLoopLifetime, TasksAndTimersLeftByAHostThatIsGoneNeverRun) {
    TempFolder folder;
    sim::HostOptions options;
    options.home = folder.path();
    bool ran = false;
    {
        auto gone = sim::makeHost(options);
        gone->eventLoop().postToMain([&] { ran = true; });
        gone->eventLoop().scheduleRepeating(0.001, 0, [&] { ran = true; });
    }
    auto host = sim::makeHost(options);
    host->eventLoop().scheduleOnce(0.02, [&] { host->eventLoop().stop(); });
    host->eventLoop().run();
    EXPECT_FALSE(ran);
}
