// The X11 host's program end to end, in a desktop session of its own per test: the command line
// against openbox's desktops, the tray application as a panel reads and clicks it, and the
// degraded cases (no watcher, no display, a second monitor).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "desktop_session.h"
#include "platform/x11/ewmh/desktop_requests.h"
#include "platform/x11/ewmh/desktop_state.h"
#include "process.h"
#include "root_waits.h"
#include "tray_reader.h"

namespace {

using namespace std::chrono_literals;
using x11test::DesktopSession;
using x11test::ItemAddress;
using x11test::MenuItem;

e2e::ProcessResult korvel(const DesktopSession& session,
                          const std::vector<std::string>& arguments) {
    return e2e::runProcess(KORVEL_EXECUTABLE, arguments, session.environment());
}

// The program's `number`th line of output (from 1), without its line feed, once it has written
// that many; absent when the time runs out first.
std::optional<std::string> outputLine(e2e::Process& program, int number,
                                      std::chrono::milliseconds timeout) {
    if (!program.waitForOutput("\n", timeout, number)) return std::nullopt;
    std::istringstream lines(program.output());
    std::string line;
    for (int read = 0; read < number; ++read) std::getline(lines, line);
    return line;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A desktop's title is the window manager's name for it, which openbox writes in lower case
// ("desktop 2") just after it sets the desktops, or "Desktop 2" while it has none: the checks
// that are not about titles read either.
std::string lowered(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::filesystem::path storeFolder(const DesktopSession& session) {
    return session.home() / ".local/share/korvel";
}

// Each row runs after the ones before it, in one session.
struct CommandCase {
    std::vector<std::string> arguments;
    int status;
    std::vector<std::string> present;  // in the output
    std::vector<std::string> absent;
};

TEST(X11Program, CommandLineNamesListsAndClearsTheLiveDesktops) {
    DesktopSession session;
    const CommandCase cases[] = {
        {{"--list"},
         0,
         {"* desktop 1  name=-  id=desktop:1", "desktop 4  name=-  id=desktop:4"},
         {"desktop 5"}},
        {{"--set", "2", "Mail"}, 0, {}, {}},
        {{"--list"}, 0, {"desktop 2  name=mail  id=desktop:2"}, {}},
        {{"--json"}, 0, {R"("key": "desktop:2")", R"("name": "mail")", R"("current": true)"}, {}},
        {{"--clear", "2"}, 0, {}, {}},
        {{"--list"}, 0, {"desktop 2  name=-  id=desktop:2"}, {"mail"}},
        {{"--set", "9", "Nowhere"}, 1, {}, {}},
    };
    for (auto& row : cases) {
        std::string shown;
        for (auto& argument : row.arguments) shown += argument + " ";
        SCOPED_TRACE(shown);
        auto run = korvel(session, row.arguments);
        EXPECT_EQ(run.exitStatus, row.status) << run.errors;
        for (auto& text : row.present)
            EXPECT_NE(lowered(run.output).find(text), std::string::npos) << run.output;
        for (auto& text : row.absent)
            EXPECT_EQ(lowered(run.output).find(text), std::string::npos) << run.output;
    }
}

TEST(X11Program, CommandLineFollowsAnotherPagersSwitchAndCount) {
    DesktopSession session;
    auto pager = session.connect();
    ASSERT_TRUE(x11test::switchDesktop(*pager, 2));
    ASSERT_TRUE(x11test::changeDesktopCount(*pager, 6));
    auto run = korvel(session, {"--list"});
    EXPECT_NE(lowered(run.output).find("* desktop 3"), std::string::npos) << run.output;
    EXPECT_NE(lowered(run.output).find("desktop 6  name=-  id=desktop:6"), std::string::npos)
        << run.output;
}

// As another pager names desktops: the first two Inbox and Build, once the list shows them.
bool pagerNamesTheFirstTwo(x11::Connection& pager) {
    return x11::writeDesktopNames(pager, {{0, "Inbox"}, {1, "Build"}}) &&
           x11test::waitForDesktops(pager, [](const x11::DesktopState& desktops) {
               return desktops.names.size() > 1 && desktops.names[1] == "Build";
           });
}

// The names a pager gave show as titles, and are never stored.
TEST(X11Program, WindowManagerNamesAreTitlesAndNeverStored) {
    DesktopSession session;
    auto pager = session.connect();
    ASSERT_TRUE(pagerNamesTheFirstTwo(*pager));

    auto list = korvel(session, {"--list"});
    EXPECT_NE(list.output.find("* Inbox  name=-  id=desktop:1"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("Build  name=-  id=desktop:2"), std::string::npos) << list.output;
    EXPECT_FALSE(std::filesystem::exists(storeFolder(session) / "names.json"));
}

// Shared on request, the program's names go into the window manager's list, and --clear puts
// the pager's back. Each command is run straight after the one before: openbox answers a write
// by writing back what it read, and an answer that lands after the next command's write must
// not undo it.
TEST(X11Program, SharedNamesGoIntoTheWindowManagersListAndBackOnClear) {
    DesktopSession session;
    auto pager = session.connect();
    ASSERT_TRUE(pagerNamesTheFirstTwo(*pager));
    using Entries = std::pair<std::string, std::string>;
    auto entries = [&] {
        auto names = x11::readDesktopState(*pager).names;
        names.resize(std::max<std::size_t>(names.size(), 2));
        return Entries(names[0], names[1]);
    };

    EXPECT_EQ(korvel(session, {"--share-names-on"}).output,
              "share names with the window manager: on\n");
    ASSERT_EQ(korvel(session, {"--set", "2", "Mail"}).exitStatus, 0);
    EXPECT_EQ(entries(), (Entries("Inbox", "Mail")));
    auto list = korvel(session, {"--list"});
    EXPECT_NE(list.output.find("Build  name=Mail  id=desktop:2"), std::string::npos)
        << "the title stays the window manager's own name\n"
        << list.output;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(korvel(session, {"--clear", "2"}).exitStatus, 0);
        EXPECT_EQ(entries(), (Entries("Inbox", "Build")));
        ASSERT_EQ(korvel(session, {"--set", "2", "Mail"}).exitStatus, 0);
        EXPECT_EQ(entries(), (Entries("Inbox", "Mail")));
    }
}

TEST(X11Program, WatchReportsASwitchAndACountChange) {
    DesktopSession session;
    e2e::Process watch(KORVEL_EXECUTABLE, {"--watch"}, session.environment());
    auto snapshot = outputLine(watch, 1, 10s);
    ASSERT_TRUE(snapshot) << watch.errors();
    EXPECT_NE(snapshot->find("desktop:4"), std::string::npos) << *snapshot;

    auto pager = session.connect();
    ASSERT_TRUE(x11test::switchDesktop(*pager, 1));
    auto switched = outputLine(watch, 2, 5s);
    ASSERT_TRUE(switched) << watch.errors();
    EXPECT_NE(switched->find("desktop:2"), std::string::npos) << *switched;

    ASSERT_TRUE(x11test::changeDesktopCount(*pager, 5));
    auto counted = outputLine(watch, 3, 5s);
    ASSERT_TRUE(counted) << watch.errors();
    EXPECT_NE(counted->find("desktop:5"), std::string::npos) << *counted;
}

// The menu's item whose label starts so, anywhere below `item`.
const MenuItem* itemStarting(const MenuItem& item, const std::string& start) {
    for (auto& child : item.children) {
        if (lowered(child.text("label").value_or("")).rfind(lowered(start), 0) == 0) return &child;
        if (auto* below = itemStarting(child, start)) return below;
    }
    return nullptr;
}

// The tray application in a session, as a panel finds it.
struct TrayApplication {
    explicit TrayApplication(const DesktopSession& session)
        : program(KORVEL_EXECUTABLE, {}, session.environment()), reader(session.busAddress()) {
        auto found = reader.waitForItem(10s);
        if (!found) throw std::runtime_error("no tray item registered: " + program.errors());
        item = *found;
    }

    // The menu as a panel reads it when the user opens it.
    MenuItem openMenu() {
        reader.aboutToShow(item, 0);
        return reader.layout(item).root;
    }

    e2e::Process program;
    x11test::TrayReader reader;
    ItemAddress item;
};

TEST(X11Program, TrayLabelIsTheCurrentDesktopsNameAndFollowsASwitch) {
    DesktopSession session;
    ASSERT_EQ(korvel(session, {"--set", "1", "Mail"}).exitStatus, 0);
    ASSERT_EQ(korvel(session, {"--set", "2", "Web"}).exitStatus, 0);
    TrayApplication tray(session);
    EXPECT_EQ(tray.reader.label(tray.item), "Mail");
    EXPECT_EQ(tray.reader.title(tray.item), "Mail");

    x11test::SignalLog newLabel(tray.reader.bus(), tray.item.busName, "/StatusNotifierItem",
                                "org.kde.StatusNotifierItem", "XAyatanaNewLabel");
    auto pager = session.connect();
    ASSERT_TRUE(x11test::switchDesktop(*pager, 1));
    ASSERT_TRUE(newLabel.waitFor(1, 500ms)) << "the label did not follow within half a second";
    EXPECT_EQ(tray.reader.label(tray.item), "Web");
    EXPECT_EQ(tray.reader.toolTip(tray.item).title, "Web");
}

// The command, which loads no library, announces the change through its helper program.
TEST(X11Program, TrayLabelFollowsANameSetFromTheCommandLine) {
    DesktopSession session;
    TrayApplication tray(session);
    x11test::SignalLog newLabel(tray.reader.bus(), tray.item.busName, "/StatusNotifierItem",
                                "org.kde.StatusNotifierItem", "XAyatanaNewLabel");
    auto set = korvel(session, {"--set", "1", "Mail"});
    ASSERT_EQ(set.exitStatus, 0) << set.errors;
    ASSERT_TRUE(newLabel.waitFor(1, 2s)) << tray.program.errors();
    EXPECT_EQ(tray.reader.label(tray.item), "Mail");
}

TEST(X11Program, ASecondInstanceLeavesAtOnceAndTheFirstStaysInThePanel) {
    DesktopSession session;
    TrayApplication first(session);
    auto second = korvel(session, {});
    EXPECT_EQ(second.exitStatus, 0) << second.errors;
    EXPECT_EQ(first.reader.registeredItems().size(), 1u);
    EXPECT_EQ(lowered(first.reader.label(first.item)), "desktop 1");
}

TEST(X11Program, MenuListsEveryDesktopWithTheCurrentOneChecked) {
    DesktopSession session;
    auto pager = session.connect();
    ASSERT_TRUE(x11test::switchDesktop(*pager, 2));
    TrayApplication tray(session);
    auto menu = tray.openMenu();
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        auto* desktop = itemStarting(menu, "Desktop " + std::to_string(number));
        ASSERT_NE(desktop, nullptr);
        EXPECT_EQ(desktop->number("toggle-state").value_or(0), number == 3 ? 1 : 0);
    }
}

TEST(X11Program, ClickingAColourStoresIt) {
    DesktopSession session;
    TrayApplication tray(session);
    auto menu = tray.openMenu();
    auto* desktop = itemStarting(menu, "Desktop 2");
    ASSERT_NE(desktop, nullptr);
    auto* teal = itemStarting(*desktop, "Teal");
    ASSERT_NE(teal, nullptr);
    tray.reader.click(tray.item, teal->id);

    // The click's action runs once the program has answered it, before it answers the next call.
    tray.reader.layout(tray.item);
    auto colours = storeFolder(session) / "colours.json";
    EXPECT_NE(readFile(colours).find("desktop:2"), std::string::npos) << readFile(colours);
    EXPECT_NE(readFile(colours).find("teal"), std::string::npos) << readFile(colours);
}

// Whether the window manager comes to manage a window within the time: the session starts
// with none, so the first is the program's. Woken by the root's property changes alone.
bool windowAppears(x11::Connection& connection, std::chrono::milliseconds timeout);

TEST(X11Program, ClickingRenameOpensTheDialog) {
    DesktopSession session;
    TrayApplication tray(session);
    auto menu = tray.openMenu();
    auto* rename = itemStarting(menu, "Rename this desktop");
    ASSERT_NE(rename, nullptr);
    tray.reader.click(tray.item, rename->id);
    auto display = session.connect();
    EXPECT_TRUE(windowAppears(*display, 10s)) << tray.program.errors();
}

TEST(X11Program, WithoutAWatcherTheProgramRunsSaysSoOnceAndTheCommandLineWorks) {
    DesktopSession session({.watcher = false});
    e2e::Process program(KORVEL_EXECUTABLE, {}, session.environment());
    // The program is up once it has answered a command's change: the command line still works.
    auto set = korvel(session, {"--set", "1", "Mail"});
    EXPECT_EQ(set.exitStatus, 0) << set.errors;
    auto list = korvel(session, {"--list"});
    EXPECT_NE(list.output.find("name=Mail"), std::string::npos) << list.output;
    EXPECT_FALSE(program.waitForOutput("\n", 300ms));
    program.signal(SIGTERM);
    auto ended = program.wait(10s);
    std::size_t lines = 0;
    std::istringstream errors(ended.errors);
    for (std::string line; std::getline(errors, line);)
        if (line.find("watcher") != std::string::npos || line.find("panel") != std::string::npos)
            ++lines;
    EXPECT_EQ(lines, 1u) << ended.errors;
}

TEST(X11Program, WithoutADisplayOptionsThatNeedTheDesktopsFailClearly) {
    DesktopSession session;
    auto environment = session.environment();
    environment.erase("DISPLAY");
    for (auto option : {"--list", "--json", "--watch"}) {
        SCOPED_TRACE(option);
        auto run = e2e::runProcess(KORVEL_EXECUTABLE, {option}, environment);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.errors,
                  "korvel: cannot read the desktops: no X display: DISPLAY is not set\n");
    }
    for (auto option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        EXPECT_EQ(e2e::runProcess(KORVEL_EXECUTABLE, {option}, environment).exitStatus, 0);
    }
}

TEST(X11Program, ASecondMonitorShowsTheSameDesktops) {
    if (!DesktopSession::canRunXorgDummy()) GTEST_SKIP() << "no Xorg dummy driver here";
    DesktopSession session({.server = DesktopSession::Server::xorgDummy});
    ASSERT_EQ(session.run({"xrandr", "--addmode", "DUMMY1", "1024x768"}), 0);
    ASSERT_EQ(
        session.run({"xrandr", "--output", "DUMMY1", "--mode", "1024x768", "--right-of", "DUMMY0"}),
        0);
    auto run = korvel(session, {"--list"});
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    // Every desktop spans both monitors: one display, each desktop listed once.
    EXPECT_EQ(run.output.find("Display Main"), run.output.rfind("Display Main")) << run.output;
    EXPECT_EQ(run.output.find("id=desktop:1"), run.output.rfind("id=desktop:1")) << run.output;
    EXPECT_NE(run.output.find("id=desktop:4"), std::string::npos) << run.output;
}

bool windowAppears(x11::Connection& connection, std::chrono::milliseconds timeout) {
    auto* c = connection.xcb();
    auto* ewmh = connection.ewmh();
    std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, connection.root(), XCB_CW_EVENT_MASK, &mask);
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        xcb_ewmh_get_windows_reply_t clients;
        if (xcb_ewmh_get_client_list_reply(ewmh, xcb_ewmh_get_client_list(ewmh, 0), &clients,
                                           nullptr)) {
            bool any = clients.windows_len > 0;
            xcb_ewmh_get_windows_reply_wipe(&clients);
            if (any) return true;
        }
        // Woken by the next change of the root's properties, or the deadline.
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        while (auto* event = xcb_poll_for_event(c)) std::free(event);
        ::poll(&fd, 1, static_cast<int>(left.count()));
        while (auto* event = xcb_poll_for_event(c)) std::free(event);
    }
}

}  // namespace
