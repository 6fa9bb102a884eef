/*
 * Checks that opening a URL and revealing files leave events under the names of the calls, with
 * their arguments unchanged; at(0) throws if nothing was recorded, which fails the test.
 */
#include "ui_fixture.h"

namespace {

using nlohmann::json;

class UIWorkspaceEventsTest : public test::UITest {};

TEST_F(UIWorkspaceEventsTest, OpeningAndRevealingAreRecorded) {
    host();
    ui().openURL("x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility");
    ui().revealInFileViewer({"/Users/me/Downloads/Quorvane Lisket.app"});
    EXPECT_EQ(events("openURL").at(0)["url"],
              "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility");
    EXPECT_EQ(events("revealInFileViewer").at(0)["paths"],
              json::array({"/Users/me/Downloads/Quorvane Lisket.app"}));
}

}  // namespace
