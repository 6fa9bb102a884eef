// The program's names shared with openbox through its names list, and openbox's put back.
#include "platform/x11/names/desktop_names_write_back.h"

#include <gtest/gtest.h>

#include "desktop_session.h"
#include "main_loop.h"
#include "plain_files.h"
#include "platform/x11/ewmh/desktop_requests.h"
#include "platform/x11/ewmh/desktop_state.h"
#include "platform/x11/names/names_before_file.h"
#include "platform/x11/watch/desktop_watch.h"
#include "root_waits.h"

namespace {

using namespace std::chrono_literals;
using Names = std::vector<std::string>;

const Names openboxNames{"desktop 1", "desktop 2", "desktop 3", "desktop 4"};

// A session with openbox, a pager that watches the list, and the file of the names before
// where the store would keep it.
struct WriteBackSession {
    x11test::DesktopSession session{{.watcher = false}};
    x11test::PlainFiles files;
    std::string remembered = (session.home() / "names-before.json").string();
    std::unique_ptr<x11::Connection> pager = session.connect();

    // A process that shares names: the application or the command line.
    struct Sharer {
        std::unique_ptr<x11::Connection> connection;
        x11::DesktopNamesWriteBack writeBack;
    };
    std::unique_ptr<Sharer> sharer() {
        auto connection = session.connect();
        auto& server = *connection;
        return std::make_unique<Sharer>(
            Sharer{std::move(connection), x11::DesktopNamesWriteBack(server, files, remembered)});
    }

    bool listShows(const Names& names) {
        return x11test::waitForDesktops(
                   *pager, [&](const x11::DesktopState& state) { return state.names == names; }, 2s)
            .has_value();
    }
    x11::NamesBefore rememberedNow() {
        return x11::namesBeforeFromText(files.readFile(remembered).value_or(""));
    }
};

TEST(DesktopNamesWriteBack, WritesOnlyItsNamesOnlyWhenTheyDifferAndPutsOpenboxsBack) {
    WriteBackSession fixture;
    ASSERT_TRUE(fixture.listShows(openboxNames));
    auto application = fixture.sharer();
    // Of its own: waiting on the pager's connection passes over the events it reads.
    auto listener = fixture.session.connect();
    int namesHeard = 0;
    x11::DesktopWatch watch(
        *listener, [&](const x11::RootChanges& changes) { namesHeard += changes.desktopNames; },
        [](const std::string&) {});

    application->writeBack.shareDesktopNames({{2, "Mail"}, {4, "Web"}});
    EXPECT_TRUE(fixture.listShows({"desktop 1", "Mail", "desktop 3", "Web"}));
    EXPECT_EQ(fixture.rememberedNow(),
              (x11::NamesBefore{{1, {"desktop 2", "Mail"}}, {3, {"desktop 4", "Web"}}}));
    // openbox answers a write with one of its own; let it come before counting.
    x11test::runUntil([&] { return namesHeard >= 2; }, 1s);

    // The same names again: no write, so no pager hears of a change. A round trip on each
    // connection brings any event of a write made before it.
    namesHeard = 0;
    application->writeBack.shareDesktopNames({{2, "Mail"}, {4, "Web"}});
    x11test::roundTrip(*application->connection);
    x11test::roundTrip(*listener);
    x11test::runPending();
    EXPECT_EQ(namesHeard, 0);

    // Desktop 2's name removed from another process, the application still sharing Web: the
    // other process knows what openbox had from the file alone.
    auto commandLine = fixture.sharer();
    commandLine->writeBack.shareDesktopNames({{4, "Web"}});
    EXPECT_TRUE(fixture.listShows({"desktop 1", "desktop 2", "desktop 3", "Web"}));
    EXPECT_EQ(fixture.rememberedNow(), (x11::NamesBefore{{3, {"desktop 4", "Web"}}}));

    // Switched off: every name goes back, and nothing is left to remember.
    application->writeBack.shareDesktopNames({});
    EXPECT_TRUE(fixture.listShows(openboxNames));
    EXPECT_EQ(fixture.rememberedNow(), x11::NamesBefore{});
}

TEST(DesktopNamesWriteBack, WritesAgainAfterOpenboxRestartsWithANewList) {
    WriteBackSession fixture;
    auto application = fixture.sharer();
    x11::DesktopWatch watch(
        *application->connection,
        [&](const x11::RootChanges& changes) { application->writeBack.rootChanged(changes); },
        [](const std::string&) {});
    application->writeBack.shareDesktopNames({{2, "Mail"}});
    ASSERT_TRUE(fixture.listShows({"desktop 1", "Mail", "desktop 3", "desktop 4"}));

    // As openbox-session starts it: the list deleted first, so openbox sets its own.
    fixture.session.stopWindowManager();
    xcb_delete_property(fixture.pager->xcb(), fixture.pager->root(),
                        fixture.pager->ewmh()->_NET_DESKTOP_NAMES);
    x11test::roundTrip(*fixture.pager);
    fixture.session.startWindowManager();
    auto showsMail = [&] {
        return x11::readDesktopState(*fixture.pager).names ==
               Names{"desktop 1", "Mail", "desktop 3", "desktop 4"};
    };
    EXPECT_TRUE(x11test::runUntil(showsMail, 2s))
        << testing::PrintToString(x11::readDesktopState(*fixture.pager).names);
    // What openbox had before is still what comes back.
    EXPECT_EQ(fixture.rememberedNow(), (x11::NamesBefore{{1, {"desktop 2", "Mail"}}}));
}

TEST(DesktopNamesWriteBack, WritesAgainAfterTheCountChangesAndTheListWasReset) {
    WriteBackSession fixture;
    auto application = fixture.sharer();
    application->writeBack.shareDesktopNames({{2, "Mail"}});
    ASSERT_TRUE(fixture.listShows({"desktop 1", "Mail", "desktop 3", "desktop 4"}));

    // As fluxbox does on a count change: its own names for every desktop.
    ASSERT_TRUE(x11test::changeDesktopCount(*fixture.pager, 5));
    // openbox names the new desktop itself first; a list written before it does is lost.
    ASSERT_TRUE(fixture.listShows({"desktop 1", "Mail", "desktop 3", "desktop 4", "desktop 5"}));
    const Names reset{"Workspace 1", "Workspace 2", "Workspace 3", "Workspace 4", "Workspace 5"};
    const auto bytes = x11::joinDesktopNames(reset);
    xcb_ewmh_set_desktop_names(fixture.pager->ewmh(), fixture.pager->screenNumber(),
                               static_cast<std::uint32_t>(bytes.size()), bytes.data());
    ASSERT_TRUE(fixture.listShows(reset));

    // A change that says nothing of the names writes nothing.
    application->writeBack.rootChanged({.currentDesktop = true});
    x11test::roundTrip(*application->connection);
    EXPECT_EQ(x11::readDesktopState(*fixture.pager).names, reset);

    application->writeBack.rootChanged({.desktopCount = true});
    EXPECT_TRUE(
        fixture.listShows({"Workspace 1", "Mail", "Workspace 3", "Workspace 4", "Workspace 5"}));
}

}  // namespace

// A command leaves right after writing: first it writes again what a stale copy of the list put
// back (openbox's answer to an earlier command, written over this one), but not a pager's
// rename.
TEST(DesktopNamesWriteBack, ACommandWritesAgainWhatAStaleCopyUndidButKeepsAPagersRename) {
    WriteBackSession fixture;
    ASSERT_TRUE(fixture.listShows(openboxNames));
    auto listener = fixture.session.connect();
    int namesHeard = 0;
    x11::DesktopWatch watch(
        *listener, [&](const x11::RootChanges& changes) { namesHeard += changes.desktopNames; },
        [](const std::string&) {});
    auto commandLine = fixture.sharer();
    commandLine->writeBack.shareDesktopNames({{2, "Mail"}, {4, "Web"}});
    ASSERT_TRUE(fixture.listShows({"desktop 1", "Mail", "desktop 3", "Web"}));
    // openbox's answer first, so that nothing but the pager writes after it.
    x11test::runUntil([&] { return namesHeard >= 2; }, 1s);

    ASSERT_TRUE(x11::writeDesktopNames(*fixture.pager, {{1, "desktop 2"}, {3, "Music"}}));
    x11test::roundTrip(*fixture.pager);
    commandLine->writeBack.awaitWindowManagersAnswer();
    EXPECT_EQ(x11::readDesktopState(*fixture.pager).names,
              (Names{"desktop 1", "Mail", "desktop 3", "Music"}));
}
