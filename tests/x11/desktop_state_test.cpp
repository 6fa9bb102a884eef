// The desktops as the root window tells of them, read from a live openbox.
#include "platform/x11/ewmh/desktop_state.h"

#include <gtest/gtest.h>

#include "desktop_session.h"
#include "root_waits.h"

namespace {

using Names = std::vector<std::string>;

TEST(DesktopState, ReadsTheCountTheCurrentDesktopTheNamesAndTheWindowManager) {
    x11test::DesktopSession session;
    auto connection = session.connect();
    auto state = x11::readDesktopState(*connection);
    EXPECT_TRUE(state.ready());
    EXPECT_EQ(state.count, 4u);
    EXPECT_EQ(state.current, 0u);
    EXPECT_EQ(state.names, (Names{"desktop 1", "desktop 2", "desktop 3", "desktop 4"}));
    ASSERT_TRUE(state.windowManager);
    EXPECT_NE(state.windowManager->checkWindow, XCB_NONE);
    EXPECT_EQ(state.windowManager->name, "Openbox");
}

}  // namespace
