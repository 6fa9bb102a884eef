/*
 * Checks how a screen is tied to a display: the screen's number gives a display id, the id gives a
 * UUID, and the UUID picks an entry from a list of model displays. Each test builds the same
 * simulated host, in which display 2 is the main one and display 3 has no UUID, so that the
 * fallbacks at both steps can be reached.
 */
#include "model/display_identity.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/sim/sim_host.h"

namespace {

using nlohmann::json;
using platform::Screen;
using platform::Value;

std::unique_ptr<platform::Host> hostWithDisplays() {
    sim::HostOptions options;
    options.world = json{
        {"displays",
         json::array({{{"id", 1}, {"uuid", "UUID-1"}, {"bounds", {0, 0, 1512, 982}}},
                      {{"id", 2}, {"uuid", "UUID-2"}, {"bounds", {1512, 0, 1920, 1080}}},
                      {{"id", 3}, {"bounds", {0, 982, 800, 600}}}})},
        {"mainDisplay", 2},
    };
    options.home = testing::TempDir();
    options.clock = std::make_shared<sim::ManualClock>();
    return sim::makeHost(options);
}

Screen screenNumbered(Value number) {
    return Screen{{}, Value(Value::Dictionary{{"NSScreenNumber", std::move(number)}})};
}

model::DisplayInfo display(const std::string& identifier) {
    return {identifier, {}, ""};
}

TEST(DisplayIdentity, ScreensWithoutANumberAreTheMainDisplay) {
    auto host = hostWithDisplays();
    struct Case {
        const char* name;
        Screen screen;
        platform::DisplayID id;
    };
    // Display 2 is the main one, so an expected 2 means the fallback was taken. The whole real 3.0
    // still counts as a number, while the text "3" does not.
    const Case cases[] = {
        {"a number", screenNumbered(3), 3},
        {"a whole real", screenNumbered(3.0), 3},
        {"a string", screenNumbered("3"), 2},
        {"no entry", Screen{{}, Value(Value::Dictionary{})}, 2},
        {"no device description", Screen{}, 2},
    };
    for (auto& c : cases) EXPECT_EQ(model::displayID(*host, c.screen), c.id) << c.name;
}

TEST(DisplayIdentity, DisplaysWithoutAUUIDGiveTheEmptyString) {
    auto host = hostWithDisplays();
    EXPECT_EQ(model::displayUUID(*host, 2), "UUID-2");
    EXPECT_EQ(model::displayUUID(*host, 3), "");
    // An id the world does not hold reads the same as display 3, which exists without a UUID.
    EXPECT_EQ(model::displayUUID(*host, 99), "");
}

TEST(DisplayIdentity, ScreensMatchTheirDisplayByUUIDOrTheOnlyDisplay) {
    auto host = hostWithDisplays();
    struct Case {
        const char* name;
        Screen screen;
        std::vector<model::DisplayInfo> displays;
        int expected;  // index into displays, -1 for none
    };
    // A sole entry is taken even when its UUID differs or the screen has none. With two entries a
    // failed match gives nothing.
    const Case cases[] = {
        {"by uuid", screenNumbered(2), {display("UUID-1"), display("UUID-2")}, 1},
        {"main display when unnumbered", Screen{}, {display("UUID-1"), display("UUID-2")}, 1},
        {"the only display", screenNumbered(1), {display("Main")}, 0},
        {"no uuid, the only display", screenNumbered(3), {display("UUID-1")}, 0},
        {"none of several", screenNumbered(1), {display("Main"), display("UUID-2")}, -1},
        {"first of equals", screenNumbered(1), {display("UUID-1"), display("UUID-1")}, 0},
        {"no displays", screenNumbered(1), {}, -1},
    };
    for (auto& c : cases) {
        auto found = model::displayInfoForScreen(*host, c.screen, c.displays);
        // The pointers themselves are compared, so the result must point into the caller's list.
        // That is what tells the first of two equal entries from the second.
        auto* expected =
            c.expected < 0 ? nullptr : &c.displays[static_cast<std::size_t>(c.expected)];
        EXPECT_EQ(found, expected) << c.name;
    }
}

TEST(DisplayIdentity, EveryDefaultScreenFindsItsOwnDisplay) {
    auto host = hostWithDisplays();
    // The list runs opposite to the screens, so matching by position would fail. The third screen
    // has no UUID and two candidates, hence no match.
    std::vector<model::DisplayInfo> displays{display("UUID-2"), display("UUID-1")};
    auto screens = host->screens().screens();
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(model::displayInfoForScreen(*host, screens[0], displays), &displays[1]);
    EXPECT_EQ(model::displayInfoForScreen(*host, screens[1], displays), &displays[0]);
    EXPECT_EQ(model::displayInfoForScreen(*host, screens[2], displays), nullptr);
}

}  // namespace
