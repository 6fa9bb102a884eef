// The watch-loop timer: intervals, tolerances, the idle setting and the display power cycle.
#include <chrono>

#include "delegate_rig.h"
#include "labels/overlay_view.h"

namespace {

using namespace delegate_rig;

using TimerTest = DelegateTest;

// The cases pin the rule: the tolerance is a fifth of the interval, at most 0.02, and none at all
// at 1/60. So 0.03 gives 0.006 and 1/30 gives 1/150, while a fifth of 0.5 would be 0.1 and is held
// to 0.02.
TEST_F(TimerTest, ToleranceGrowsWithTheIntervalUpToAFiftieth) {
    struct Case {
        double interval;
        double tolerance;
    };
    const Case cases[] = {
        {0.1, 0.02}, {0.5, 0.02}, {0.03, 0.006}, {1.0 / 30, 1.0 / 150}, {1.0 / 60, 0}, {2.0, 0.02},
    };
    auto r = rig(threeDesktops());
    std::shared_ptr<platform::Timer> previous;
    for (auto& c : cases) {
        SCOPED_TRACE(c.interval);
        r->delegate.schedule(c.interval);
        ASSERT_TRUE(r->delegate.timer());
        // The interval must come back exactly as it was given, whereas the tolerance is a computed
        // value and is compared with room for rounding.
        EXPECT_EQ(r->delegate.timer()->interval(), c.interval);
        EXPECT_DOUBLE_EQ(r->delegate.timer()->tolerance(), c.tolerance);
        // Replaced, never merely stopped: the old one no longer fires.
        if (previous) {
            EXPECT_FALSE(previous->isValid());
        }
        EXPECT_TRUE(r->delegate.timer()->isValid());
        previous = r->delegate.timer();
    }
    // The recorder shows the timer scheduled last, so this line depends on 2.0 being the last of
    // the cases.
    EXPECT_EQ(r->host->recorder().state()["timer"], json({{"interval", 2.0}, {"tolerance", 0.02}}));
}

TEST_F(TimerTest, TheIdleIntervalHonoursTwoToThirtyChecksASecond) {
    struct Case {
        const char* name;
        json stored;  // null: the key is not set
        double interval;
    };
    // A value outside the range falls back to 0.1 and is not drawn to the nearest limit: 31 gives
    // 0.1, not 1/30. Inside the range the interval is one divided by the setting, fractions
    // included, so 12.5 gives 0.08.
    const Case cases[] = {
        {"unset", nullptr, 0.1},
        {"0", 0, 0.1},
        {"1", 1, 0.1},
        {"31", 31, 0.1},
        {"negative", -5, 0.1},
        {"2", 2, 0.5},
        {"30", 30, 1.0 / 30},
        {"12.5", 12.5, 0.08},
        {"5", 5, 0.2},
        {"text, as a terminal writes it", "5", 0.2},
        {"text of no number", "often", 0.1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case keeps the setting of one case from reaching the next, above all
        // the unset one.
        auto r = rig(threeDesktops());
        if (!c.stored.is_null()) {
            // The stored type matters as much as the number, so each JSON kind becomes the
            // matching platform value. Integers are asked for before the remaining numbers, which
            // are taken as doubles.
            auto value = c.stored.is_string() ? platform::Value(c.stored.get<std::string>())
                         : c.stored.is_number_integer() ? platform::Value(c.stored.get<int>())
                                                        : platform::Value(c.stored.get<double>());
            r->host->defaults().set("idleChecksPerSecond", value);
        }
        EXPECT_DOUBLE_EQ(r->delegate.idleInterval(), c.interval);
    }
}

TEST_F(TimerTest, TheIdleIntervalIsReadAfreshEachTime) {
    auto r = rig(threeDesktops());
    EXPECT_EQ(r->delegate.idleInterval(), 0.1);
    // The same delegate is asked before and after the change, so an interval remembered from the
    // first call would still read 0.1 here instead of 1/4.
    r->host->defaults().set("idleChecksPerSecond", 4);
    EXPECT_EQ(r->delegate.idleInterval(), 0.25);
}

// Two overlay pairs, the first showing pills, the second empty; both windows on screen.
void addOverlays(Rig& r) {
    for (platform::DisplayID id : {1u, 2u}) {
        auto& [window, view] = r.delegate.watchLoop().overlays().overlayFor(
            platform::Screen{{0, 0, 100, 100}, platform::Value()}, id);
        if (id == 1) view->setPills({labels::Pill{{10, 10}, 60, 0, "Mail", "blue", true}});
        view->displayed();
        window->orderFrontRegardless();
    }
}

TEST_F(TimerTest, SleepHidesTheLabelsAndSlowsTheTimerWakeRestoresIt) {
    auto r = rig(threeDesktops());
    r->delegate.applicationDidFinishLaunching();
    addOverlays(*r);
    // Set to open by hand so that the check after the sleep proves it was closed by the sleep and
    // was not closed all along.
    r->delegate.watchLoop().setMissionControlOpen(true);
    auto shown = [&] { return r->host->recorder().state()["windows"]; };
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0]["pills"][0]["text"], "Mail");

    // The picture of a window is found by its window number in the output folder.
    auto picture = [&](const labels::OverlayPair& overlay) {
        return outDir() / ("window-" + std::to_string(overlay.window->windowNumber()) + ".png");
    };
    // Pictures left from showing the overlays are removed first. A file found after the sleep must
    // then have been drawn by the sleep itself.
    for (auto& [id, overlay] : r->delegate.watchLoop().overlays().pairs())
        fs::remove(picture(overlay));

    r->delegate.screenSlept();
    EXPECT_TRUE(r->delegate.watchLoop().asleep());
    EXPECT_FALSE(r->delegate.watchLoop().missionControlOpen());
    EXPECT_EQ(r->delegate.timer()->interval(), 2.0);
    // Sleep empties and hides the overlays but keeps both pairs in the map.
    ASSERT_EQ(r->delegate.watchLoop().overlays().pairs().size(), 2u);
    for (auto& [id, overlay] : r->delegate.watchLoop().overlays().pairs()) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(overlay.view->pills().empty());
        EXPECT_FALSE(overlay.window->isVisible());
        // Only a view that held pills is drawn again.
        EXPECT_EQ(fs::exists(picture(overlay)), id == 1);
    }
    for (auto& window : shown()) {
        EXPECT_EQ(window["pills"], json::array());
        EXPECT_EQ(window["visible"], false);
    }

    // A second sleep hides again and reschedules; one wake ends it.
    auto firstSleepTimer = r->delegate.timer();
    // The window is brought back by hand, since the first sleep has already hidden it and a second
    // one would otherwise have nothing to show for itself.
    r->delegate.watchLoop().overlays().pairs().at(1).window->orderFrontRegardless();
    r->delegate.screenSlept();
    EXPECT_FALSE(r->delegate.watchLoop().overlays().pairs().at(1).window->isVisible());
    EXPECT_FALSE(firstSleepTimer->isValid());
    EXPECT_EQ(r->delegate.timer()->interval(), 2.0);

    // The world changes while the delegate is asleep, so the key U2 can only be seen after the
    // wake if the wake reads the desktops again.
    r->host->replaceWorld(threeDesktops(27, "U2"));
    r->delegate.screenWoke();
    EXPECT_FALSE(r->delegate.watchLoop().asleep());
    EXPECT_EQ(r->delegate.timer()->interval(), 0.1);
    EXPECT_EQ(r->delegate.currentSpace()->key, "U2");                  // refreshed
    EXPECT_EQ(r->delegate.watchLoop().overlays().pairs().size(), 2u);  // kept for reuse
}

TEST_F(TimerTest, WakeWithoutSleepDoesNothing) {
    auto r = rig(threeDesktops());
    // An interval that is neither the idle 0.1 nor the sleeping 2.0, so a needless reschedule
    // would show. The pointer comparison below also catches a new timer with the same interval.
    r->delegate.schedule(1.0 / 60);
    auto timer = r->delegate.timer();
    r->delegate.screenWoke();
    EXPECT_EQ(r->delegate.timer(), timer);
    EXPECT_TRUE(timer->isValid());
    // The delegate was never launched here, so its desktops are still empty and a refresh of any
    // kind would fill them.
    EXPECT_TRUE(r->delegate.desktops().displays.empty());  // no refresh
}

TEST_F(TimerTest, TheHostsSleepAndWakeNotificationsReachTheDelegate) {
    auto world = threeDesktops();
    auto r = rig(world);
    r->delegate.applicationDidFinishLaunching();

    world["displays"][0]["asleep"] = true;
    r->host->replaceWorld(world);
    // The checks follow with no turn of the event loop between, so the notification must have
    // reached the delegate by the time this call returns.
    r->host->checkWorld();
    EXPECT_TRUE(r->delegate.watchLoop().asleep());
    EXPECT_EQ(r->delegate.timer()->interval(), 2.0);

    world["displays"][0]["asleep"] = false;
    r->host->replaceWorld(world);
    r->host->checkWorld();
    EXPECT_FALSE(r->delegate.watchLoop().asleep());
    EXPECT_EQ(r->delegate.timer()->interval(), 0.1);
}

TEST_F(TimerTest, AScreenChangeDropsEveryOverlayAndRefreshes) {
    auto world = threeDesktops();
    auto r = rig(world);
    r->delegate.applicationDidFinishLaunching();
    addOverlays(*r);
    // The list holds its own copies of the window handles, so the windows can still be asked about
    // after the map of pairs has been emptied.
    auto windows = {r->delegate.watchLoop().overlays().pairs().at(1).window,
                    r->delegate.watchLoop().overlays().pairs().at(2).window};

    world["displays"].push_back({{"id", 2}, {"bounds", {1512, 0, 1920, 1080}}});
    // The added display is what drops the overlays. The new current space is there to show that
    // the desktops were read again too.
    world["managedDisplaySpaces"][0]["Current Space"]["uuid"] = "U3";
    r->host->replaceWorld(world);
    r->host->checkWorld();

    EXPECT_TRUE(r->delegate.watchLoop().overlays().pairs().empty());
    for (auto& window : windows) EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(r->delegate.currentSpace()->key, "U3");
}

TEST_F(TimerTest, TheTimerTicksAndATickFindingTheDisplayAwakeEndsTheSleep) {
    auto r = rig(threeDesktops());
    // The watch loop is put to sleep directly and not through the delegate's screenSlept, which
    // would schedule the slow 2.0 timer. The short one below then ticks almost at once.
    r->delegate.watchLoop().screensSlept();
    r->delegate.schedule(0.01);
    runLoopUntil(*r->host, [&] { return !r->delegate.watchLoop().asleep(); });
    EXPECT_FALSE(r->delegate.watchLoop().asleep());
    // The tick that ended the sleep also replaced the 0.01 timer by one at the idle interval.
    EXPECT_EQ(r->delegate.timer()->interval(), 0.1);
    EXPECT_EQ(r->delegate.desktops().displays.size(), 1u);
}

TEST_F(TimerTest, WhileTheMainDisplaySleepsATickDoesNothing) {
    auto world = threeDesktops();
    world["displays"][0]["asleep"] = true;
    auto r = rig(world);
    r->delegate.watchLoop().screensSlept();
    r->delegate.schedule(0.01);
    auto timer = r->delegate.timer();
    // The condition is never met, so the loop runs until its limit of 0.1, ten times the timer's
    // interval, which leaves room for several ticks.
    runLoopUntil(
        *r->host, [] { return false; }, 0.1);
    EXPECT_TRUE(r->delegate.watchLoop().asleep());
    EXPECT_EQ(r->delegate.timer(), timer);
    EXPECT_TRUE(r->delegate.desktops().displays.empty());
}

TEST_F(TimerTest, ATimerOutlivingItsDelegateDoesNothing) {
    auto r = rig(threeDesktops());
    std::shared_ptr<platform::Timer> orphan;
    {
        // Asleep on an awake display: a tick reaching it would refresh and reschedule.
        store::Store store(*r->host);
        legacy::Legacy legacy(*r->host);
        app::Diag diag(*r->host);
        // Declared after the store, the legacy settings and the diagnostics it is given, so it is
        // destroyed before them.
        app::AppDelegate gone({*r->host, store, legacy, diag, false});
        gone.watchLoop().screensSlept();
        gone.schedule(0.01);
        orphan = gone.timer();
    }
    runLoopUntil(
        *r->host, [] { return false; }, 0.1);
    // The timer itself lives on, held by the test, so it is the tick that must notice its delegate
    // has gone. The rig's own delegate schedules nothing here, and a recorded interval still at
    // 0.01 shows that no tick rescheduled.
    EXPECT_TRUE(orphan->isValid());
    EXPECT_EQ(r->host->recorder().state()["timer"]["interval"], 0.01);
}

}  // namespace
