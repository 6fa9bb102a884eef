// Screens and the window server describe the same displays: a screen's number names a display
// whose bounds are the screen's frame seen from the top-left, and the window server's lists
// have the shapes the program reads. Skipped where the machine has no display.
#include <string>
#include <vector>

#include "host/host_fixture.h"

namespace conformance {

namespace {

using platform::Value;

class HostDisplays : public HostTest {
protected:
    // A skip here also skips the test's body, so the tests may take the first screen without
    // checking for an empty list.
    void SetUp() override {
        // Screens need the shared application.
        host().application().create();
        if (host().screens().screens().empty()) GTEST_SKIP() << "this machine has no display";
    }
    platform::WindowServer& windowServer() { return host().windowServer(); }
};

TEST_F(HostDisplays, EachScreenIsADisplayOfTheWindowServerSeenFromTheBottomLeft) {
    auto screens = host().screens().screens();
    auto primary = screens.front().frame;
    EXPECT_EQ(primary.x, 0);
    EXPECT_EQ(primary.y, 0);
    auto primaryNumber = screens.front().deviceDescription["NSScreenNumber"].integer();
    ASSERT_TRUE(primaryNumber.has_value());
    EXPECT_EQ(static_cast<platform::DisplayID>(*primaryNumber), windowServer().mainDisplayID())
        << "the first screen is the main display";
    for (auto& screen : screens) {
        auto number = screen.deviceDescription["NSScreenNumber"].integer();
        ASSERT_TRUE(number.has_value());
        SCOPED_TRACE("display " + std::to_string(*number));
        auto bounds = windowServer().displayBounds(static_cast<platform::DisplayID>(*number));
        EXPECT_GT(bounds.width, 0);
        EXPECT_GT(bounds.height, 0);
        EXPECT_EQ(screen.frame.width, bounds.width);
        EXPECT_EQ(screen.frame.height, bounds.height);
        EXPECT_EQ(screen.frame.x, bounds.x);
        // Screens measure y upward from the primary's bottom-left corner, the window server
        // downward from its top-left. With a primary 900 high, a display 1080 high at bounds y 0
        // ends at 1080, so its frame starts at 900 - 1080 = -180. For the primary itself the
        // result is 0, as checked above.
        EXPECT_EQ(screen.frame.y, primary.height - bounds.maxY());
    }
}

TEST_F(HostDisplays, TheMainDisplayIsAwakeAndHasAUUID) {
    auto main = windowServer().mainDisplayID();
    EXPECT_FALSE(windowServer().displayIsAsleep(main));
    auto uuid = windowServer().displayUUID(main);
    ASSERT_TRUE(uuid.has_value());
    // The length must hold before the dashes are read, as the last is at index 23. Their places
    // follow from groups of 8, 4, 4, 4 and 12 digits: 8, then 8 + 1 + 4 = 13, then 18 and 23.
    ASSERT_EQ(uuid->size(), 36u) << *uuid;
    for (std::size_t dash : {8, 13, 18, 23}) EXPECT_EQ((*uuid)[dash], '-') << *uuid;
}

TEST_F(HostDisplays, AnUnknownDisplayHasNoSizeAndNoUUID) {
    // The test relies on no display having this number.
    constexpr platform::DisplayID unknown = 0x7fff1234;
    auto bounds = windowServer().displayBounds(unknown);
    EXPECT_EQ(bounds.width, 0);
    EXPECT_EQ(bounds.height, 0);
    EXPECT_EQ(windowServer().displayUUID(unknown), std::nullopt);
}

TEST_F(HostDisplays, ManagedSpacesListEveryDisplayWithItsSpaces) {
    auto connection = windowServer().mainConnectionID();
    EXPECT_NE(connection, 0);
    auto spaces = windowServer().copyManagedDisplaySpaces(connection);
    ASSERT_TRUE(spaces.has_value());
    // array() is a pointer that may be null, so this has to stop the test before the lines below
    // dereference it.
    ASSERT_NE(spaces->array(), nullptr);
    ASSERT_FALSE(spaces->array()->empty());
    for (auto& display : *spaces->array()) {
        EXPECT_NE(display["Display Identifier"].string(), nullptr);
        ASSERT_NE(display["Spaces"].array(), nullptr);
        EXPECT_FALSE(display["Spaces"].array()->empty());
    }
}

std::vector<std::int64_t> numbersIn(const Value& windows) {
    std::vector<std::int64_t> numbers;
    // A value that is no array gives an empty list, and a window without an integer number is left
    // out. The order is kept, since the caller compares in order.
    if (!windows.array()) return numbers;
    for (auto& window : *windows.array())
        if (auto number = window["kCGWindowNumber"].integer()) numbers.push_back(*number);
    return numbers;
}

// Both lists come from a moment of a live machine, so a window that came or went between the
// two reads is given a few more tries.
TEST_F(HostDisplays, WindowNumbersAreThoseOfTheWindowListInItsOrder) {
    std::optional<Value> windows;
    std::optional<std::vector<std::int64_t>> numbers;
    for (int attempt = 0; attempt < 5; ++attempt) {
        windows = windowServer().copyOnScreenWindowInfo();
        numbers = windowServer().onScreenWindowNumbers();
        // The first pair that agrees ends the loop. After five tries without agreement, the last
        // pair goes on to the checks below and fails there.
        if (windows && numbers && numbersIn(*windows) == *numbers) break;
    }
    ASSERT_TRUE(windows.has_value());
    ASSERT_NE(windows->array(), nullptr);
    ASSERT_TRUE(numbers.has_value());
    EXPECT_EQ(numbersIn(*windows), *numbers);
    for (auto& window : *windows->array()) {
        // numbersIn passes over windows without a number, so the comparison alone might not notice
        // one.
        EXPECT_TRUE(window["kCGWindowNumber"].integer().has_value());
        EXPECT_TRUE(window["kCGWindowLayer"].isNumber());
    }
}

TEST_F(HostDisplays, TheShieldingLevelIsAboveEveryOrdinaryWindow) {
    EXPECT_GT(windowServer().shieldingWindowLevel(), 1000);
}

}  // namespace

}  // namespace conformance
