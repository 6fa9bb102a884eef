/*
 * Checks that a pop-up menu is recorded as the user would see it and that popUpMenu blocks until
 * tracking is cancelled. Timers set beforehand do the cancelling.
 */
#include "ui_fixture.h"

namespace {

using nlohmann::json;

class UIPopUpMenuTest : public test::UITest {};

platform::MenuItem item(std::string title, bool on = false) {
    platform::MenuItem item;
    item.title = std::move(title);
    item.stateOn = on;
    return item;
}

TEST_F(UIPopUpMenuTest, RecordsTheUpdatedLinesAndTracksUntilCancelled) {
    host();
    platform::Menu menu;
    menu.items = {item("stale")};
    // The update replaces the stale item before the lines are recorded. In the log an item that is
    // on starts with a tick, others with two spaces, and a separator is "---".
    menu.needsUpdate = [](platform::Menu& m) {
        m.items = {item("Rename…"), platform::MenuItem::separatorItem(), item("Gray", true),
                   item("Blue")};
    };
    int ticks = 0;
    countTicks(0.005, ticks);
    after(0.1, [this] { ui().cancelMenuTracking(); });

    ui().popUpMenu(menu, {500, 760});

    EXPECT_GT(ticks, 3);
    auto recorded = events("popUpMenu");
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0]["point"], json::array({500, 760}));
    EXPECT_EQ(recorded[0]["lines"], json::array({"  Rename…", "---", "✓ Gray", "  Blue"}));
}

TEST_F(UIPopUpMenuTest, CancellingTrackingLeavesAModalLoopRunning) {
    host();
    bool alertEnded = false;
    // The menu opens from a timer inside the alert's loop. Cancelling after 0.02 s returns from
    // popUpMenu with the alert still waiting; the abort at 0.04 s then ends the alert.
    after(0.01, [&] {
        after(0.02, [this] { ui().cancelMenuTracking(); });
        after(0.04, [this] { ui().abortModal(); });
        platform::Menu menu;
        ui().popUpMenu(menu, {0, 0});
        EXPECT_FALSE(alertEnded);
    });
    ui().runAlert({"Waiting", "", {}, {}});
    alertEnded = true;
    EXPECT_EQ(events("popUpMenu").size(), 1u);
}

}  // namespace
