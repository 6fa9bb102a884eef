// The program on a system that answers the seam's questions otherwise than a Mac: without
// Mission Control, without the Accessibility permission, with the store in the XDG data folder.
#include <memory>

#include "app/entry.h"
#include "app/unstarted_delegate.h"
#include "delegate_rig.h"
#include "platform/linux/linux_desktop_traits.h"

namespace {

using namespace delegate_rig;
using platform::MissionControlPath;

// The simulated Mac, but for the answers the test gives it.
class AnsweringHost : public sim::SimHost {
public:
    // The base is built first, so the callback may read the host's options. It must not ask the
    // host for systemTraits(), because traits_ is still being initialised while the callback runs.
    AnsweringHost(sim::HostOptions options,
                  std::function<std::unique_ptr<platform::SystemTraits>(SimHost&)> answers)
        : SimHost(std::move(options)), traits_(answers(*this)) {}

    // The host keeps ownership; the reference is good only as long as the host lives.
    platform::SystemTraits& systemTraits() override { return *traits_; }

private:
    std::unique_ptr<platform::SystemTraits> traits_;
};

// Any overview, and no permission to ask for; the store where a Mac keeps it.
class NoPermission : public platform::SystemTraits {
public:
    // The path varies from test to test while the permission answer stays fixed, so differences
    // between cases come from the path alone.
    NoPermission(MissionControlPath path, std::string storeFolder)
        : path_(path), storeFolder_(std::move(storeFolder)) {}

    MissionControlPath missionControlPath() override { return path_; }
    // This answer has to win over the world's accessibilityTrusted value, which the first test
    // sets to false.
    bool accessibilityPermissionApplies() override { return false; }
    std::string storeFolder() override { return storeFolder_; }
    std::optional<std::string> warningSymbolName() override { return std::nullopt; }

private:
    MissionControlPath path_;
    std::string storeFolder_;
};

// Items inside submenus are not visited.
std::vector<std::string> topLevelTitles(const platform::Menu& menu) {
    std::vector<std::string> titles;
    for (auto& item : menu.items) titles.push_back(item.title);
    return titles;
}

class SystemTraitsTest : public DelegateTest {
protected:
    // The callback captures path and folder by reference. That holds because the host's
    // constructor calls it at once, before this function returns, and does not keep it.
    std::unique_ptr<Rig> answeringRig(json world, MissionControlPath path) const {
        auto folder = storeFolder().string();
        return std::make_unique<Rig>(std::make_unique<AnsweringHost>(
            options(std::move(world)),
            [&](sim::SimHost&) { return std::make_unique<NoPermission>(path, folder); }));
    }
    // The data folder is read from the finished base host, not from the parameter, which has
    // already been moved from by then.
    std::unique_ptr<sim::SimHost> linuxDesktop(sim::HostOptions options) const {
        return std::make_unique<AnsweringHost>(std::move(options), [](sim::SimHost& host) {
            return std::make_unique<linuxhost::LinuxDesktopTraits>(host.options().xdgDataHome);
        });
    }
};

// The world is the one in which a legacy Mac shows its warning, yet each path must give the plain
// title, the normal logo and a menu that mentions no permission. The path decides only about the
// timer: none for MissionControlPath::none, one for the slim bar and the Dock-drawn kind.
TEST_F(SystemTraitsTest, WithoutAPermissionNothingAsksForOneAndOnlyMissionControlStartsTheTimer) {
    struct Case {
        MissionControlPath path;
        bool timer;
    };
    const Case cases[] = {
        {MissionControlPath::none, false},
        {MissionControlPath::slimBar, true},
        {MissionControlPath::dockDrawn, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.path));
        fs::remove_all(outDir());
        // Untrusted on a legacy Mac: every prompt, item and warning would show there.
        auto world = threeDesktops(26);
        world["accessibilityTrusted"] = false;
        auto r = answeringRig(world, c.path);
        r->delegate.applicationDidFinishLaunching();

        // Checked on the delegate and in the host's record, so a timer that exists on one side
        // only is noticed.
        EXPECT_EQ(r->delegate.timer() != nullptr, c.timer);
        EXPECT_EQ(r->host->recorder().state().contains("timer"), c.timer);
        // With the permission in play, the same version and trust state would give " Needs
        // permission" and the warning symbol.
        EXPECT_EQ(r->host->recorder().state()["statusItem"]["title"], " Desktop 1");
        EXPECT_EQ(r->host->recorder().state()["statusItem"]["image"], "menuBarLogo");
        for (auto& title : topLevelTitles(app::filledMenu(r->delegate))) {
            EXPECT_EQ(title.find("Accessibility"), std::string::npos) << title;
            EXPECT_EQ(title.find("Allow"), std::string::npos) << title;
            EXPECT_EQ(title.find("Mission Control"), std::string::npos) << title;
        }
        // The launch asks, or schedules the explanation, only once it has noted the build.
        EXPECT_FALSE(r->host->defaults().object("accessibilityAskedForBuild"));
        EXPECT_EQ(events("accessibilityPrompt"), std::vector<json>{});
    }
}

TEST_F(SystemTraitsTest, WithoutMissionControlTheNotificationsAloneKeepTheTitleCurrent) {
    auto world = threeDesktops();
    auto r = answeringRig(world, MissionControlPath::none);
    r->delegate.applicationDidFinishLaunching();

    world["managedDisplaySpaces"][0]["Current Space"]["uuid"] = "U2";
    r->host->replaceWorld(world);
    // The test does not call refresh() itself: checkWorld() makes the host notice the replaced
    // world, and the title has to follow from that.
    r->host->checkWorld();
    EXPECT_EQ(r->host->recorder().state()["statusItem"]["title"], " Desktop 2");

    // Sleep and wake start no timer either; waking still refreshes.
    world["displays"][0]["asleep"] = true;
    r->host->replaceWorld(world);
    r->host->checkWorld();
    EXPECT_TRUE(r->delegate.watchLoop().asleep());
    world["displays"][0]["asleep"] = false;
    // The current space changes together with the wake, so the title can become " Desktop 3" only
    // if waking reads the displays again.
    world["managedDisplaySpaces"][0]["Current Space"]["uuid"] = "U3";
    r->host->replaceWorld(world);
    // Called directly, without checkWorld(), so the new title is the work of the wake handler and
    // not of a space-change notification.
    r->delegate.screenWoke();
    EXPECT_FALSE(r->delegate.watchLoop().asleep());
    EXPECT_EQ(r->host->recorder().state()["statusItem"]["title"], " Desktop 3");
    // Checked at the end, after launch, sleep and wake, so a timer left running by any of them
    // would be seen.
    EXPECT_FALSE(r->delegate.timer());
    EXPECT_FALSE(r->host->recorder().state().contains("timer"));
}

TEST_F(SystemTraitsTest, ALinuxDesktopKeepsTheStoreAndTheStatusFileInTheXdgDataFolder) {
    struct Case {
        std::string xdgDataHome;  // as the host options give it; empty: the default
        fs::path folder;
    };
    const Case cases[] = {
        {(root / "data").string(), root / "data/korvel"},
        {"", home() / ".local/share/korvel"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.xdgDataHome);
        auto options = this->options(threeDesktops());
        options.xdgDataHome = c.xdgDataHome;
        // The options are passed by copy, since a second host is made from the same ones below.
        auto host = linuxDesktop(options);
        std::ostringstream out;
        // The command takes the desktop's number, but the file must hold its key: number 1 is
        // stored as U1.
        EXPECT_EQ(app::runOptionWithoutEventLoop(*host, {"korvel", "--set", "1", "Mail"}, out), 0);
        EXPECT_EQ(readText(c.folder / "names.json"), "{\n  \"U1\": \"Mail\"\n}\n");
        // The save had to create this folder; exactly 0700 is expected, so only the owner can
        // enter it.
        EXPECT_EQ(fs::status(c.folder).permissions() & fs::perms::all, fs::perms::owner_all);

        // A second host and a new delegate share nothing in memory with the command above. The
        // title " Mail" therefore shows that both find the same folder and that the name was read
        // back from disk.
        Rig r(linuxDesktop(options));
        r.delegate.applicationDidFinishLaunching();
        EXPECT_EQ(r.host->recorder().state()["statusItem"]["title"], " Mail");
        EXPECT_EQ(readText(c.folder / "status.txt"), "accessibility=true\n");
        // Neither the save nor the launch may leave anything in the folder a Mac would use.
        EXPECT_FALSE(fs::exists(home() / "Library/Application Support"));
        fs::remove_all(c.folder);
    }
}

}  // namespace
