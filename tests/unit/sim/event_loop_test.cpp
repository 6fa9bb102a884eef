#include "platform/linux/event_loop.h"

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
        return loop().scheduleOnce(2, owner, [this] {
            ADD_FAILURE() << "the loop was still running";
            host->application().terminate();
        });
    }

    TempFolder folder;
    std::unique_ptr<sim::SimHost> host;
    platform::Lifetime owner;
};

}  // namespace

TEST_F(EventLoop, RepeatingTimerFiresUntilInvalidatedAndOneShotOnce) {
    auto guard = safetyStop();
    int ticks = 0, once = 0;
    std::shared_ptr<platform::Timer> repeating;
    // Stops a little after the third tick rather than at a fixed time, which a busy machine
    // can reach before the third tick; the pause still gives an invalidated timer a chance to
    // fire again.
    repeating = loop().scheduleRepeating(0.001, 0.0002, owner, [&] {
        if (++ticks != 3) return;
        repeating->invalidate();
        loop().scheduleOnce(0.01, owner, [&] { loop().stop(); });
    });
    auto single = loop().scheduleOnce(0.001, owner, [&] { ++once; });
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
    auto first = loop().scheduleRepeating(0.1, 0.02, owner, [] {});
    EXPECT_EQ(json::parse(folder.read("out/state.json"))["timer"],
              json::parse(R"({"interval": 0.1, "tolerance": 0.02})"));
    auto second = loop().scheduleRepeating(2, 0.5, owner, [] {});
    first->invalidate();
    EXPECT_EQ(json::parse(folder.read("out/state.json"))["timer"],
              json::parse(R"({"interval": 2.0, "tolerance": 0.5})"));
    second->invalidate();
    EXPECT_FALSE(json::parse(folder.read("out/state.json")).contains("timer"));
}

TEST_F(EventLoop, BackgroundWorkRunsOneAtATimeOffTheMainThreadAndHandsBackInOrder) {
    auto guard = safetyStop();
    auto mainThread = std::this_thread::get_id();
    std::vector<int> worked;  // touched only by the worker until it hands back
    std::vector<int> handedBack;
    bool offMain = true, onMain = true;
    for (int i = 0; i < 5; ++i)
        loop().runInBackground(owner, [&, i] {
            offMain = offMain && std::this_thread::get_id() != mainThread;
            worked.push_back(i);
            return [&, i] {
                onMain = onMain && std::this_thread::get_id() == mainThread;
                handedBack.push_back(i);
                if (i == 4) loop().stop();
            };
        });
    loop().run();
    guard->invalidate();
    EXPECT_TRUE(offMain);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(worked, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(handedBack, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(EventLoop, NothingTiedToAnOwnerThatHasGoneRuns) {
    auto guard = safetyStop();
    bool ran = false;
    std::shared_ptr<platform::Timer> timer, once;
    {
        platform::Lifetime gone;
        timer = loop().scheduleRepeating(0.001, 0, gone, [&] { ran = true; });
        once = loop().scheduleOnce(0.001, gone, [&] { ran = true; });
        loop().runInBackground(gone, [&] { return [&] { ran = true; }; });
    }
    loop().scheduleOnce(0.05, owner, [&] { loop().stop(); });
    loop().run();
    guard->invalidate();
    timer->invalidate();
    EXPECT_FALSE(ran);
}

TEST_F(EventLoop, TimersKeepFiringInANestedLoopAndTerminateEndsEveryLoop) {
    auto guard = safetyStop();
    int ticksInside = 0;
    bool nested = false;
    auto timer = loop().scheduleRepeating(0.001, 0, owner, [&] {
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

// As the platform may, a stop ends the loop only at its next turn: what is handed over before
// then still runs. A stop with no loop running is nothing, and one that comes for a loop while a
// nested one runs ends it once the nested one has ended.
TEST_F(EventLoop, AStopTakesEffectAtTheNextTurn) {
    auto guard = safetyStop();
    auto& simLoop = static_cast<linuxhost::GlibEventLoop&>(loop());
    loop().stop();
    std::vector<std::string> order;
    loop().scheduleOnce(0.01, owner, [&] {
        loop().stop();
        order.push_back("stopped");
        simLoop.post([&] { order.push_back("handed over after the stop"); });
    });
    loop().run();
    order.push_back("returned");
    EXPECT_EQ(order,
              (std::vector<std::string>{"stopped", "handed over after the stop", "returned"}));

    bool nestedRunning = true;
    loop().scheduleOnce(0.01, owner, [&] {
        simLoop.post([&] {
            order.push_back("nested");
            simLoop.runWhile(nestedRunning);
            order.push_back("nested returned");
        });
        loop().stop();  // for the outer loop, which the nested one above keeps waiting
        loop().scheduleOnce(0.03, owner, [&] { nestedRunning = false; });
    });
    order.clear();
    loop().run();
    order.push_back("returned");
    guard->invalidate();
    EXPECT_EQ(order, (std::vector<std::string>{"nested", "nested returned", "returned"}));
}

// What may be called off the main thread is called there unremarked; anything else is recorded.
TEST_F(EventLoop, ServicesOfTheMainThreadRecordACallFromAnotherThread) {
    std::thread([this] {
        host->accessibility().isProcessTrusted();
        host->workspace().runningApplications();
        host->clock().systemUptime();
        host->files();
    }).join();
    host->files();
    auto events = folder.read("out/events.jsonl");
    EXPECT_EQ(events.find("offMainThread"), events.rfind("offMainThread")) << events;
    EXPECT_NE(events.find(R"("event":"offMainThread","service":"files")"), std::string::npos)
        << events;
}

TEST(EventLoopLifetime, TasksAndTimersLeftByAHostThatIsGoneNeverRun) {
    TempFolder folder;
    sim::HostOptions options;
    options.home = folder.path();
    platform::Lifetime owner;
    bool ran = false;
    {
        auto gone = sim::makeHost(options);
        gone->eventLoop().runInBackground(owner, [&] { return [&] { ran = true; }; });
        gone->eventLoop().scheduleRepeating(0.001, 0, owner, [&] { ran = true; });
    }
    auto host = sim::makeHost(options);
    host->eventLoop().scheduleOnce(0.02, owner, [&] { host->eventLoop().stop(); });
    host->eventLoop().run();
    EXPECT_FALSE(ran);
}
