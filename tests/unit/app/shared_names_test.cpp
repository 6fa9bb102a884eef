// The program's names shared with the window manager: the setting, when the host is told, the
// menu item and the options, on a host that can share names and on one that cannot.
#include "model/shared_names.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/options.h"
#include "unit/app/delegate_rig.h"

namespace {

using delegate_rig::json;
using Shared = std::map<platform::DesktopNumber, std::string>;

// The host's side, as a window manager's list would take it: every call, in order.
struct RecordingSharing : platform::DesktopNameSharing {
    std::vector<Shared> calls;
    void shareDesktopNames(const Shared& names) override { calls.push_back(names); }
};

// The simulated machine with a window manager whose names the program can write.
class SharingHost : public sim::SimHost {
public:
    using sim::SimHost::SimHost;
    platform::DesktopNameSharing* desktopNameSharing() override { return &sharing; }
    RecordingSharing sharing;
};

// Desktops U1, U2, U3 and Mail in full screen, on one display.
json machine() {
    auto world = delegate_rig::threeDesktops();
    world["managedDisplaySpaces"][0]["Spaces"].push_back(
        delegate_rig::fullScreen("F1", 501, "Mail"));
    world["runningApplications"] = json::array(
        {{{"pid", 501}, {"bundleIdentifier", "com.apple.mail"}, {"localizedName", "Mail"}}});
    return world;
}

// The application's objects on a host of the test's choice.
struct Program {
    explicit Program(std::unique_ptr<sim::SimHost> made)
        : host(std::move(made)),
          store(*host),
          legacy(*host),
          diag(*host),
          delegate({*host, store, legacy, diag, false, &traceOutput}) {}

    // Runs an option as the command line of a build whose host shares names does: its output
    // and exit status.
    std::pair<std::string, int> run(std::vector<std::string> args) {
        auto rows = app::optionsFor({.desktopNameSharing = true});
        auto option = std::find_if(rows.begin(), rows.end(), [&](const app::Option& row) {
            return args[0] == row.name && row.count.admits(args.size());
        });
        if (option == rows.end()) return {"not recognised", -1};
        std::ostringstream out;
        int status = option->run({*host, store, args, out});
        return {out.str(), status};
    }
    std::vector<std::string> menuTitles() {
        platform::Menu menu;
        delegate.statusMenu().menuNeedsUpdate(menu);
        std::vector<std::string> titles;
        for (auto& item : menu.items) titles.push_back(item.title);
        return titles;
    }
    const platform::MenuItem* menuItem(platform::Menu& menu, const std::string& title) {
        delegate.statusMenu().menuNeedsUpdate(menu);
        for (auto& item : menu.items)
            if (item.title == title) return &item;
        return nullptr;
    }

    std::unique_ptr<sim::SimHost> host;
    store::Store store;
    legacy::Legacy legacy;
    app::Diag diag;
    std::ostringstream traceOutput;
    app::AppDelegate delegate;
};

constexpr char shareItem[] = "Share names with the window manager";

class SharedNamesTest : public delegate_rig::DelegateTest {
protected:
    std::unique_ptr<Program> sharingProgram() {
        auto host = std::make_unique<SharingHost>(options(machine()));
        sharing = &host->sharing;
        return std::make_unique<Program>(std::move(host));
    }
    std::unique_ptr<Program> simulatedProgram() {
        return std::make_unique<Program>(sim::makeHost(options(machine())));
    }
    RecordingSharing* sharing = nullptr;
};

TEST_F(SharedNamesTest, OnlyTheProgramsNamesOfDesktopsAreSharedByNumber) {
    model::Desktops desktops;
    desktops.displays = {{"D",
                          {{"U1", true, 1, "Desktop 1"},
                           {"F", false, 0, "Mail"},
                           {"U2", true, 2, "Work"},
                           {"U3", true, 3, "Desktop 3"}},
                          "U1"}};
    desktops.names = {{"U1", "Mail"}, {"F", "Inbox"}, {"U3", ""}, {"elsewhere", "Gone"}};
    EXPECT_EQ(model::namesByDesktopNumber(desktops), (Shared{{1, "Mail"}}));
}

TEST_F(SharedNamesTest, WhileOnTheNamesAreSharedAfterEveryRefreshAndEverySave) {
    auto program = sharingProgram();
    program->store.save({{"U2", "Mail"}}, program->store.url());
    program->delegate.refresh();
    EXPECT_TRUE(sharing->calls.empty()) << "off by default";

    EXPECT_EQ(program->run({"--share-names-on"}),
              std::make_pair(std::string("share names with the window manager: on\n"), 0));
    EXPECT_EQ(sharing->calls, (std::vector<Shared>{{{2, "Mail"}}}));
    sharing->calls.clear();

    program->delegate.refresh();
    EXPECT_EQ(program->run({"--set", "3", "Web"}).second, 0);
    EXPECT_EQ(program->run({"--clear", "2"}).second, 0);
    EXPECT_EQ(program->run({"--set-key", "U1", "Code"}).second, 0);
    EXPECT_EQ(
        sharing->calls,
        (std::vector<Shared>{
            {{2, "Mail"}}, {{2, "Mail"}, {3, "Web"}}, {{3, "Web"}}, {{1, "Code"}, {3, "Web"}}}));
    sharing->calls.clear();

    EXPECT_EQ(program->run({"--share-names-status"}),
              std::make_pair(std::string("share names with the window manager: on\n"), 0));
    EXPECT_EQ(program->run({"--share-names-off"}),
              std::make_pair(std::string("share names with the window manager: off\n"), 0));
    EXPECT_EQ(sharing->calls, (std::vector<Shared>{{}})) << "off puts every name back";
    program->delegate.refresh();
    EXPECT_EQ(program->run({"--set", "1", "Chat"}).second, 0);
    EXPECT_EQ(sharing->calls.size(), 1u);
}

TEST_F(SharedNamesTest, TheMenuItemSwitchesTheSettingWithItsCheckmark) {
    auto program = sharingProgram();
    program->store.save({{"U1", "Mail"}}, program->store.url());
    platform::Menu menu;
    auto* item = program->menuItem(menu, shareItem);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->stateOn);
    item->action(*item);
    EXPECT_TRUE(program->host->defaults().boolean(model::shareNamesKey));
    EXPECT_EQ(sharing->calls.back(), (Shared{{1, "Mail"}}));

    platform::Menu reopened;
    item = program->menuItem(reopened, shareItem);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->stateOn);
    item->action(*item);
    EXPECT_FALSE(program->host->defaults().boolean(model::shareNamesKey));
    EXPECT_EQ(sharing->calls.back(), Shared{});
}

TEST_F(SharedNamesTest, AHostThatCannotShareOffersNoneOfIt) {
    auto program = simulatedProgram();
    program->host->defaults().set(model::shareNamesKey, true);
    auto titles = program->menuTitles();
    EXPECT_EQ(std::count(titles.begin(), titles.end(), shareItem), 0);
    // This build's host cannot share: its options are the table without the sharing rows,
    // which --help, the manual page and the completion scripts all list.
    for (auto& name : {"--share-names-status", "--share-names-on", "--share-names-off"}) {
        EXPECT_EQ(app::recogniseOption({name}), nullptr) << name;
        auto offered = app::optionsFor({.desktopNameSharing = true});
        EXPECT_EQ(std::count_if(offered.begin(), offered.end(),
                                [&](const app::Option& option) { return option.name == name; }),
                  1)
            << name;
    }
    EXPECT_EQ(app::options().size(), app::optionsFor({}).size());
    // Its option run anyway (a build whose window manager cannot take names) says so.
    auto rows = app::optionsFor({.desktopNameSharing = true});
    auto status = std::find_if(rows.begin(), rows.end(), [](const app::Option& option) {
        return option.name == "--share-names-on";
    });
    std::ostringstream out;
    std::vector<std::string> args{"--share-names-on"};
    EXPECT_EQ(status->run({*program->host, program->store, args, out}), 1);
    EXPECT_EQ(out.str(), "names cannot be shared with this window manager\n");
    EXPECT_FALSE(model::sharingNames(*program->host));
}

}  // namespace
