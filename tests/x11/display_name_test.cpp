// Which displays the statically linked command opens itself: those xcb reaches with no host
// name to look up.
#include "platform/x11/ewmh/display_name.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayName, OnlyADisplayWithNoHostOrTheUnixHostIsLocal) {
    const struct {
        const char* name;
        bool local;
    } cases[] = {
        {":0", true},
        {":1.0", true},
        {"unix:0", true},
        {"unix/:0", true},
        {"unix/somehost:0", true},
        {"localhost:10.0", false},  // as ssh's forwarding sets it
        {"somehost:0", false},
        {"tcp/somehost:0", false},
        {"[::1]:0", false},
        {"::1:0", false},
        {"somehost::0", false},  // DECnet
        {"/tmp/.X11-unix/X0", false},
        {"", false},
        {"0", false},
    };
    for (const auto& c : cases) EXPECT_EQ(x11::isLocalDisplay(c.name), c.local) << c.name;
}

}  // namespace
