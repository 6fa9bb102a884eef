/*
 * Checks the status bar menu by building it on a simulated machine and either comparing its
 * printed lines or running its items' actions. A test describes a world in JSON, starts a delegate
 * on it, opens the menu, and then reads the effect back from the name and colour files, the
 * defaults, the login item or the recorded events. The host, store and delegate pointers come from
 * the fixture and are set by `start`, so that call has to come before they are used. The helpers
 * at the top build the expected lines, so that tests differ only in the part they are about.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "menubar/palette.h"
#include "unit/menubar/delegate_fixture.h"

namespace {

using platform::MenuItem;
using test::json;
using test::MenuTest;
using Lines = std::vector<std::string>;

// Serves both as the key of the prepared answer and as the expected message, so the two cannot
// drift apart.
constexpr char loginAlert[] = "Could not change the login setting";

// A space's submenu as `menuLines` prints it, with the colour `checked` marked.
Lines submenuLines(const std::string& checked) {
    // Eight spaces are the submenu indent and two more are the empty mark column, hence ten before
    // a title. A separator has no mark column and gets only the eight.
    Lines lines{"          Rename\u2026", "        ---", "          Color"};
    for (auto& swatch : menubar::palette) {
        // The check mark and one space take the place of the two mark spaces. An id that is not in
        // the palette leaves every swatch unmarked.
        lines.push_back((swatch.id == checked ? "        \u2713 " : "          ") +
                        std::string(swatch.label));
    }
    return lines;
}

// An empty part adds nothing, which lets a test leave out an optional block by passing `Lines{}`
// for it.
Lines concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Drops submenu lines by their eight-space indent: "  Desktop 1" stays, while "        ---" and
// the swatches go.
Lines topLevel(const Lines& lines) {
    Lines top;
    for (auto& line : lines) {
        if (!line.starts_with("        ")) top.push_back(line);
    }
    return top;
}

// The usual end of the menu on a fresh machine: the name switch counts as on while nothing is
// stored, and the login item is not registered. With four lines here, `end()[-4]` is the name
// switch and `end()[-3]` the login switch.
const Lines switchesAndQuit{"\u2713 Show name in menu bar", "  Open at login", "---",
                            "  Quit Quorvane Lisket"};

// Returns the first match, or null if there is none. The pointer leads into the caller's vector,
// so the menu has to be kept in a variable while the item is used.
const MenuItem* findItem(const std::vector<MenuItem>& items, const std::string& title) {
    for (auto& item : items) {
        if (item.title == title) return &item;
    }
    return nullptr;
}

// Names are looked up by key: "d1" and "d2" for the desktops, but "app:com.apple.mail" for the
// full-screen space, whose own id "f1" plays no part. So d2 prints as "Desktop 2:  Mail", while d1
// with its empty name stays "Desktop 1" with no colon.
TEST_F(MenuTest, OneDisplayListsEverySpaceWithItsNameColourAndSubmenu) {
    start(test::world(test::oneDisplay()));
    // An empty stored name counts as none.
    store->save({{"d1", ""}, {"d2", "Mail"}, {"app:com.apple.mail", "Inbox"}}, store->url());
    // Only d1 has a stored colour; the other two spaces are expected to have the grey swatch
    // checked.
    store->save({{"d1", "teal"}}, store->colourURL());
    EXPECT_EQ(menuLines(), concat({{"  Rename this desktop\u2026", "---",
                                    "  Choose a desktop to rename or color", "  Desktop 1"},
                                   submenuLines("teal"),
                                   {"\u2713 Desktop 2:  Mail"},
                                   submenuLines("grey"),
                                   {"  Full screen (Mail):  Inbox"},
                                   submenuLines("grey"),
                                   {"---"},
                                   switchesAndQuit}));
}

// Desktop numbers run on across displays and skip full-screen spaces: d1 is 1, d3 is 2 and d4 is
// 3. Each display contributes one check mark, but the rename line follows the first display, where
// f1 is current.
TEST_F(MenuTest, EachDisplaysCurrentSpaceIsCheckedAndTheFirstOneIsRenamed) {
    start(test::world(json::array(
        {test::display("A", json::array({test::desktop("d1"), test::fullScreenMail("f1")}), "f1"),
         test::display("B", json::array({test::desktop("d3"), test::desktop("d4")}), "d4")})));
    auto menu = openMenu();
    auto lines = menuLines();
    EXPECT_EQ(topLevel(lines),
              concat({{"  Rename this full-screen app\u2026", "---",
                       "  Choose a desktop to rename or color", "  Desktop 1",
                       "\u2713 Full screen (Mail)", "  Desktop 2", "\u2713 Desktop 3", "---"},
                      switchesAndQuit}));
    // With permission granted nothing stands above the rename line, so it is item 0. `std::get`
    // throws if the object holds another type, which fails the test.
    EXPECT_EQ(std::get<std::string>(menu.items[0].representedObject), "app:com.apple.mail");
}

// The legacy path shows a block at the top, the slim-bar path a single item above the switches.
// Pretending to lack permission brings the block back on the legacy path even when trusted, but
// changes nothing on the slim-bar path.
TEST_F(MenuTest, PermissionItemsDependOnThePathTrustAndPretending) {
    struct Case {
        bool legacyPath, trusted, pretend;
        bool block, slimBarItem;
    };
    // Columns are legacy, trusted, pretend, then the expected block and slim-bar item. The second
    // row is trusted yet shows the block because it pretends; the last row pretends on the
    // slim-bar path and shows neither.
    const Case cases[] = {
        {true, false, false, true, false}, {true, true, true, true, false},
        {true, true, false, false, false}, {false, false, false, false, true},
        {false, false, true, false, true}, {false, true, true, false, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "legacy " << c.legacyPath << " trusted " << c.trusted
                                        << " pretend " << c.pretend);
        // Each case gets its own home and output folder, so nothing stored by the case before can
        // reach it.
        startAfresh(
            test::world(json::array({test::display("A", json::array({test::desktop("d1")}), "d1")}),
                        c.legacyPath, c.trusted));
        host->defaults().set("pretendNoPermission", c.pretend);
        // The block brings its own separator, so leaving it out leaves no stray line at the top.
        Lines block = c.block ? Lines{"  Names cannot show in Mission Control yet",
                                      "  Allow Quorvane Lisket in Accessibility\u2026", "---"}
                              : Lines{};
        Lines slim = c.slimBarItem ? Lines{"  Allow names on the slim bar\u2026"} : Lines{};
        EXPECT_EQ(topLevel(menuLines()),
                  concat({block,
                          {"  Rename this desktop\u2026", "---",
                           "  Choose a desktop to rename or color", "\u2713 Desktop 1", "---"},
                          slim,
                          switchesAndQuit}));
    }
}

TEST_F(MenuTest, WithoutDisplaysOnlyTheHeadingSwitchesAndQuitRemain) {
    // Trust is granted so that neither form of the permission items appears; with no current
    // space, the rename line and its separator are gone too.
    start(json{{"accessibilityTrusted", true}});
    EXPECT_EQ(menuLines(),
              concat({{"  Choose a desktop to rename or color", "---"}, switchesAndQuit}));
}

TEST_F(MenuTest, ItemsCarryTheirActionsTargetsKeysAndObjects) {
    // The legacy path without permission is chosen because it puts the permission block in the
    // menu, so its items can be checked here as well.
    start(test::world(test::oneDisplay(), true, false));
    store->save({{"d1", "magenta"}, {"d2", "blue"}}, store->colourURL());
    auto menu = openMenu();
    auto& items = menu.items;

    auto* heading = findItem(items, "Names cannot show in Mission Control yet");
    ASSERT_TRUE(heading);
    EXPECT_FALSE(heading->enabled);
    EXPECT_FALSE(heading->action);
    auto* allow = findItem(items, "Allow Quorvane Lisket in Accessibility\u2026");
    ASSERT_TRUE(allow && allow->action);
    // Marks an action that the delegate handles; Quit, further down, is the item expected without
    // it.
    EXPECT_TRUE(allow->targetsDelegate);

    auto* rename = findItem(items, "Rename this desktop\u2026");
    ASSERT_TRUE(rename && rename->action);
    EXPECT_EQ(rename->keyEquivalent, "r");
    EXPECT_EQ(std::get<std::string>(rename->representedObject), "d2");

    auto* choose = findItem(items, "Choose a desktop to rename or color");
    ASSERT_TRUE(choose);
    EXPECT_FALSE(choose->enabled);

    // A space line only opens its submenu; its dot shows the stored colour.
    auto* second = findItem(items, "Desktop 2");
    ASSERT_TRUE(second && second->submenu);
    EXPECT_FALSE(second->action);
    EXPECT_TRUE(second->enabled);
    EXPECT_EQ(second->attributedTitle, menubar::dotTitle("Desktop 2", "blue", platform::menuFont));
    auto& sub = second->submenu->items;
    // Rename, the separator and the heading come first, so swatch i sits at index 3 + i. The
    // assertion stops the test before any index could run past the end.
    ASSERT_EQ(sub.size(), 3 + menubar::palette.size());
    ASSERT_TRUE(sub[0].action);
    EXPECT_TRUE(sub[0].targetsDelegate);
    // The shortcut "r" belongs to the top-level rename line alone; the submenu's rename has none.
    EXPECT_EQ(sub[0].keyEquivalent, "");
    EXPECT_EQ(std::get<std::string>(sub[0].representedObject), "d2");
    EXPECT_TRUE(sub[1].separator);
    EXPECT_FALSE(sub[2].enabled);
    for (std::size_t i = 0; i < menubar::palette.size(); ++i) {
        auto& item = sub[3 + i];
        auto id = std::string(menubar::palette[i].id);
        ASSERT_TRUE(item.action) << id;
        EXPECT_TRUE(item.targetsDelegate);
        // A swatch carries the space key and then the colour id, such as {"d2", "blue"}.
        // `setColour` acts on this pair, so both the order and the length matter.
        EXPECT_EQ(std::get<std::vector<std::string>>(item.representedObject), (Lines{"d2", id}));
        EXPECT_EQ(item.attributedTitle,
                  menubar::dotTitle(menubar::palette[i].label, id, platform::menuFont));
        EXPECT_EQ(item.stateOn, id == "blue") << id;
    }

    // A colour outside the palette: nothing checked, the palette's dark grey dot.
    auto* first = findItem(items, "Desktop 1");
    ASSERT_TRUE(first && first->submenu && first->attributedTitle);
    EXPECT_EQ(first->attributedTitle->runs[0].foreground, menubar::palette[0].color);
    for (auto& item : first->submenu->items) EXPECT_FALSE(item.stateOn) << item.title;

    for (auto* title : {"Show name in menu bar", "Open at login"}) {
        auto* item = findItem(items, title);
        ASSERT_TRUE(item && item->action) << title;
        EXPECT_TRUE(item->targetsDelegate);
    }
    auto* quit = findItem(items, "Quit Quorvane Lisket");
    ASSERT_TRUE(quit && quit->action);
    EXPECT_FALSE(quit->targetsDelegate);
    EXPECT_EQ(quit->keyEquivalent, "q");
    // Here the host only records the quit and returns, so the event can be counted in the same
    // process.
    quit->action(*quit);
    EXPECT_EQ(events("quit").size(), 1u);
}

// On the platform the process ends inside terminate, as the host makes it here: choosing Quit
// in a running application leaves nothing to do after the call, and quitting is the last thing
// the program did.
TEST_F(MenuTest, QuitEndsTheProcessInsideTheCall) {
    // The child inherits a copy of any buffered output, which could otherwise be printed twice.
    std::cout.flush();
    pid_t child = ::fork();
    if (child == 0) {
        // The rig is built in the child alone. The fork copied the fixture, so its events land in
        // the same output folder that the parent reads afterwards.
        auto running = options(test::world(test::oneDisplay()));
        running.terminateEndsProcess = true;
        delegate_rig::Rig rig(running);
        rig.delegate.applicationDidFinishLaunching();
        platform::Menu menu;
        rig.delegate.statusMenu().menuNeedsUpdate(menu);
        // If the item is missing, the child falls through to exit code 3, just as when the call
        // returns, and does not go on into the parent's checks.
        if (auto* quit = findItem(menu.items, "Quit Quorvane Lisket")) quit->action(*quit);
        ::_exit(3);  // the call returned
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code means something only after a normal exit; a child killed by a signal is caught
    // here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(outDir() / "events.jsonl");
    std::string line, last;
    while (std::getline(in, line)) last = line;
    EXPECT_EQ(json::parse(last)["event"], "quit");
}

TEST_F(MenuTest, ChoosingAColourRewritesTheFileAsItIsNow) {
    start(test::world(test::oneDisplay()));
    auto menu = openMenu();
    // Returns a copy of an item from the menu opened at the start, so both choices below are made
    // from a menu older than the file.
    auto colourItem = [&](const std::string& title, const std::string& label) {
        auto& sub = findItem(menu.items, title)->submenu->items;
        return *findItem(sub, label);
    };
    // Written by another process after the menu opened: kept, since the file is read afresh.
    store->save({{"d1", "red"}}, store->colourURL());
    auto blue = colourItem("Desktop 2", "Blue");
    blue.action(blue);
    EXPECT_EQ(coloursFile(), (store::Map{{"d1", "red"}, {"d2", "blue"}}));
    // The delegate's colours in memory must match the file after each choice, or the next drawing
    // would show the old ones.
    EXPECT_EQ(delegate->desktops().colours, coloursFile());

    // Gray is no entry at all.
    auto gray = colourItem("Desktop 2", "Gray");
    gray.action(gray);
    EXPECT_EQ(coloursFile(), (store::Map{{"d1", "red"}}));
    EXPECT_EQ(delegate->desktops().colours, coloursFile());
}

// Only a list of exactly two strings is acted on. The shapes cover no object, a bare string, one
// element too few and one too many.
TEST_F(MenuTest, AColourItemOfTheWrongShapeDoesNothing) {
    start(test::world(test::oneDisplay()));
    const platform::RepresentedObject shapes[] = {std::monostate{}, std::string("d1"),
                                                  std::vector<std::string>{"d1"},
                                                  std::vector<std::string>{"d1", "red", "x"}};
    for (auto& shape : shapes) {
        MenuItem item;
        item.representedObject = shape;
        delegate->statusMenu().setColour(item);
    }
    // The home is new and nothing else here saves colours, so a file at this path could only come
    // from `setColour`.
    EXPECT_FALSE(std::filesystem::exists(store->colourURL()));
}

TEST_F(MenuTest, ShowNameSwitchStoresTheOppositeAndUpdatesTheTitle) {
    start(test::world(test::oneDisplay()));
    // The delegate was never started, so the status item gets its title from this call.
    delegate->refresh();
    EXPECT_EQ(delegate->statusMenu().statusItem().title(), " Desktop 2");
    choose("Show name in menu bar");
    // Nothing was stored before, and the switch counted as on, so the first choice stores false
    // rather than true.
    EXPECT_EQ(host->defaults().storedBoolean("showNameInMenuBar"), false);
    EXPECT_EQ(delegate->statusMenu().statusItem().title(), "");
    EXPECT_EQ(topLevel(menuLines()).end()[-4], "  Show name in menu bar");
    choose("Show name in menu bar");
    EXPECT_EQ(host->defaults().storedBoolean("showNameInMenuBar"), true);
    EXPECT_EQ(delegate->statusMenu().statusItem().title(), " Desktop 2");
}

// `choose` opens a new menu each time, so the second choice acts on the item as it looks after
// registering.
TEST_F(MenuTest, LoginSwitchRegistersAndUnregisters) {
    start(test::world(test::oneDisplay()));
    choose("Open at login");
    EXPECT_EQ(host->loginItem().status(), platform::LoginItem::enabled);
    EXPECT_EQ(topLevel(menuLines()).end()[-3], "\u2713 Open at login");
    choose("Open at login");
    EXPECT_EQ(host->loginItem().status(), platform::LoginItem::notRegistered);
    EXPECT_TRUE(events("alert").empty());
}

TEST_F(MenuTest, LoginSwitchFailureIsShownInFrontWithTheSystemsReason) {
    auto machine = test::world(test::oneDisplay());
    // The alert needs an answer waiting for it, matched to its message, with button 1 standing for
    // OK.
    machine["answers"] = {{"alerts", json::array({{{"message", loginAlert}, {"button", 1}}})}};
    start(machine);
    // A file where the autostart folder belongs: the entry cannot be written.
    std::filesystem::create_directories(home() / ".config");
    std::ofstream(home() / ".config/autostart") << "in the way";
    delegate->statusMenu().toggleLogin();
    EXPECT_EQ(host->loginItem().status(), platform::LoginItem::notRegistered);
    // The application has to come to the front before the alert is shown; the filter leaves out
    // other events but keeps their order.
    EXPECT_EQ(eventNames({"activate", "alert"}), (Lines{"activate", "alert"}));
    auto alerts = events("alert");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]["message"], loginAlert);
    // Creating something below a regular file fails with this system error, and its text is passed
    // on to the user.
    EXPECT_EQ(alerts[0]["informativeText"], "Not a directory");
    EXPECT_EQ(alerts[0]["buttons"], json::array({"OK"}));
}

}  // namespace
