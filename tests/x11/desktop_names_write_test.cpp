// The names list as pagers and window managers leave it, read back and written back.
#include <gtest/gtest.h>

#include "desktop_session.h"
#include "main_loop.h"
#include "platform/x11/ewmh/desktop_requests.h"
#include "platform/x11/ewmh/desktop_state.h"
#include "platform/x11/watch/desktop_watch.h"
#include "root_waits.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Names = std::vector<std::string>;

// Writes the property's bytes as they are, as any client may.
void writeRawNames(x11::Connection& connection, const std::string& bytes) {
    auto* ewmh = connection.ewmh();
    xcb_change_property(connection.xcb(), XCB_PROP_MODE_REPLACE, connection.root(),
                        ewmh->_NET_DESKTOP_NAMES, ewmh->UTF8_STRING, 8,
                        static_cast<std::uint32_t>(bytes.size()), bytes.data());
    x11test::roundTrip(connection);
}

// With no window manager, nothing rewrites the list between a write and a read.
struct SessionWithoutWindowManager {
    SessionWithoutWindowManager() { session.stopWindowManager(); }

    x11test::DesktopSession session{{.watcher = false}};
};

TEST(DesktopNamesOnTheServer, ListsAreReadByTheirLength) {
    SessionWithoutWindowManager fixture;
    auto pager = fixture.session.connect();
    auto host = fixture.session.connect();
    const struct {
        const char* what;
        std::string bytes;
        Names names;
    } cases[] = {
        {"no final NUL",
         "Workspace 1\0Workspace 2\0Workspace 3"s,
         {"Workspace 1", "Workspace 2", "Workspace 3"}},
        {"fewer than the desktops", "Mail\0"s, {"Mail"}},
        {"more than the desktops", "A\0B\0C\0D\0E\0F\0"s, {"A", "B", "C", "D", "E", "F"}},
        {"text beyond ASCII", "Code ✎\0Café\0"s, {"Code ✎", "Café"}},
    };
    for (const auto& c : cases) {
        writeRawNames(*pager, c.bytes);
        EXPECT_EQ(x11::readDesktopState(*host).names, c.names) << c.what;
    }
}

TEST(DesktopNamesOnTheServer, WriteBackKeepsTheOtherEntriesAndWritesOnlyAChange) {
    SessionWithoutWindowManager fixture;
    auto pager = fixture.session.connect();
    auto host = fixture.session.connect();
    int namesHeard = 0;
    x11::DesktopWatch watch(
        *host, [&](const x11::RootChanges& changes) { namesHeard += changes.desktopNames; },
        [](const std::string&) {});
    writeRawNames(*pager, "A\0B\0C\0D\0E\0F\0"s);
    x11test::roundTrip(*host);
    x11test::runPending();
    namesHeard = 0;

    // The same names: nothing is written, so no pager hears of a change. A round trip brings
    // the event of a write before its reply, so none can come later.
    EXPECT_FALSE(x11::writeDesktopNames(*host, {{1, "B"}, {4, "E"}}));
    x11test::roundTrip(*host);
    x11test::runPending();
    EXPECT_EQ(namesHeard, 0);

    EXPECT_TRUE(x11::writeDesktopNames(*host, {{0, "Mail"}, {2, "Web"}}));
    x11test::roundTrip(*host);
    x11test::runPending();
    EXPECT_EQ(namesHeard, 1);
    EXPECT_EQ(x11::readDesktopState(*pager).names, (Names{"Mail", "B", "Web", "D", "E", "F"}));
    EXPECT_FALSE(x11::writeDesktopNames(*host, {{0, "Mail"}, {2, "Web"}}));
}

TEST(DesktopNamesOnTheServer, AListWithoutItsFinalNulIsWrittenOnceToAddIt) {
    SessionWithoutWindowManager fixture;
    auto host = fixture.session.connect();
    writeRawNames(*host, "Mail\0Web"s);
    EXPECT_TRUE(x11::writeDesktopNames(*host, {{1, "Web"}}));
    EXPECT_FALSE(x11::writeDesktopNames(*host, {{1, "Web"}}));
    EXPECT_EQ(x11::readDesktopState(*host).names, (Names{"Mail", "Web"}));
}

TEST(DesktopNamesOnTheServer, OpenboxKeepsTheWrittenNamesWithItsOwn) {
    x11test::DesktopSession session({.watcher = false});
    auto host = session.connect();
    const Names written{"desktop 1", "Code", "desktop 3", "desktop 4"};
    auto showsWritten = [&](const x11::DesktopState& state) { return state.names == written; };
    EXPECT_TRUE(x11::writeDesktopNames(*host, {{1, "Code"}}));
    EXPECT_TRUE(x11test::waitForDesktops(*host, showsWritten, 2s));
    EXPECT_FALSE(x11::writeDesktopNames(*host, {{1, "Code"}}));

    // Whether a window manager keeps the list over a restart is its own affair (openbox started
    // alone does, through openbox-session it does not): a write afterwards gives the same list.
    session.restartWindowManager();
    x11::writeDesktopNames(*host, {{1, "Code"}});
    EXPECT_TRUE(x11test::waitForDesktops(*host, showsWritten, 2s));
}

}  // namespace
