/*
 * Runs the two permission prompts against a scripted machine and compares the recorded events, in
 * order, with what each prompt should cause. The explanation brings the app forward and shows an
 * alert; its first button goes on to the system prompt and the settings pane, its second ends
 * there. The last test reaches the same prompts through the menu items' actions.
 */
#include "unit/menubar/delegate_fixture.h"

namespace {

using test::json;
using test::MenuTest;
using Names = std::vector<std::string>;

// The events compared by name; activity of other kinds does not affect these checks.
const Names watched{"activate", "alert", "accessibilityPrompt", "openURL"};

// The button number counts from 1 in the order the alert lists them: 1 is "Open System Settings",
// 2 is "Later". The scripted answer is matched to the alert by its message.
json answeringExplanation(int button, bool trusted) {
    auto machine = test::world(test::oneDisplay(), true, trusted);
    machine["answers"] = {
        {"alerts", json::array({{{"message", "One step to finish"}, {"button", button}}})}};
    return machine;
}

TEST_F(MenuTest, ExplanationSaysWhyAndAsksForNothingMore) {
    start(answeringExplanation(2, false));
    delegate->statusMenu().explainPermission();
    EXPECT_EQ(eventNames(watched), (Names{"activate", "alert"}));
    auto alert = events("alert").at(0);
    EXPECT_EQ(alert["message"], "One step to finish");
    EXPECT_EQ(alert["informativeText"],
              "On this version of macOS, Quorvane Lisket needs the Accessibility permission to "
              "see where Mission Control puts each desktop.\n\n"
              "It only reads those positions and labels. It never clicks, types or looks inside "
              "your windows.\n\n"
              "In System Settings, switch Quorvane Lisket on under Privacy & Security, "
              "Accessibility. Your names will then show in Mission Control.");
    EXPECT_EQ(alert["buttons"], json::array({"Open System Settings", "Later"}));
}

TEST_F(MenuTest, OpenSystemSettingsAsksTheSystemThenOpensThePaneEvenWhenTrusted) {
    for (bool trusted : {false, true}) {
        SCOPED_TRACE(trusted);
        // Each pass needs its own start, since the exact event list and the at(0) below would
        // otherwise pick up the first pass.
        startAfresh(answeringExplanation(1, trusted));
        delegate->statusMenu().explainPermission();
        // The system prompts only while the permission is missing; the pane opens either way.
        Names expected = trusted ? Names{"activate", "alert", "openURL"}
                                 : Names{"activate", "alert", "accessibilityPrompt", "openURL"};
        EXPECT_EQ(eventNames(watched), expected);
        EXPECT_EQ(events("openURL").at(0)["url"],
                  "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility");
    }
}

TEST_F(MenuTest, TheMenuItemsRunTheirPrompts) {
    start(answeringExplanation(2, false));
    auto menu = openMenu();
    auto& allow = menu.items.at(1);
    // Fatal on a mismatch, so that the action of some other item at this position is never run.
    ASSERT_EQ(allow.title, "Allow Quorvane Lisket in Accessibility\u2026");
    allow.action(allow);
    EXPECT_EQ(eventNames(watched), (Names{"activate", "alert"}));

    // Without the legacy path and without permission the menu offers the slim bar item instead. It
    // goes straight to the system prompt, with no activation or alert before it, so no alert
    // answer is scripted.
    startAfresh(test::world(test::oneDisplay(), false, false));
    auto slimMenu = openMenu();
    auto slim = std::find_if(slimMenu.items.begin(), slimMenu.items.end(), [](auto& item) {
        return item.title == "Allow names on the slim bar\u2026";
    });
    ASSERT_NE(slim, slimMenu.items.end());
    slim->action(*slim);
    EXPECT_EQ(eventNames(watched), (Names{"accessibilityPrompt"}));
}

}  // namespace
