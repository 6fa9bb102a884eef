// What the application does once it has finished launching.
#include <chrono>

#include "app/build_stamp.h"
#include "delegate_rig.h"

namespace {

using namespace delegate_rig;

class LaunchTest : public DelegateTest {
protected:
    // Diagnostics on, so the launch line can be read back.
    static json diagnosing(json world) {
        world["bundle"] = {{"path", "/Applications/Quorvane Lisket.app"},
                           {"identifier", "com.quorvanelisket.korvel"},
                           {"info", {{"KorvelDiagnose", true}}}};
        return world;
    }
    fs::path report() const { return home() / "Desktop/korvel-report-2.txt"; }
};

TEST_F(LaunchTest, MakingTheDelegateOnlyMakesTheStatusItem) {
    // The second argument turns tracing on; the last check of this test covers the default, off.
    auto r = rig(threeDesktops(), true);
    auto& d = r->delegate;
    EXPECT_TRUE(d.statusMenu().statusItem().hasButton());
    EXPECT_TRUE(d.watchLoop().trace());
    EXPECT_FALSE(d.timer());
    EXPECT_TRUE(d.desktops().displays.empty());
    EXPECT_FALSE(d.lastTrusted());
    // Minus infinity is the starting value, before any bar titles are read.
    EXPECT_EQ(d.watchLoop().barTitles().barTitlesRead(), -std::numeric_limits<double>::infinity());
    EXPECT_FALSE(d.watchLoop().asleep() || d.watchLoop().missionControlOpen() ||
                 d.watchLoop().calmSeen() || d.statusMenu().explainedAfterRename());

    auto state = r->host->recorder().state();
    EXPECT_TRUE(state.contains("statusItem"));
    EXPECT_FALSE(state.contains("timer"));
    // Making the delegate records no event at all, so the host has not even created the file.
    EXPECT_FALSE(fs::exists(outDir() / "events.jsonl"));
    EXPECT_FALSE(rig(threeDesktops())->delegate.watchLoop().trace());
}

TEST_F(LaunchTest, SetsUpMenuTitleStatusTimerAndObservers) {
    fs::create_directories(storeFolder());
    // Opened to everybody first, so the owner-only permissions checked below can only come from
    // the launch.
    fs::permissions(storeFolder(), fs::perms::all);
    auto world = threeDesktops();
    auto r = rig(world);

    r->delegate.applicationDidFinishLaunching();

    auto item = r->host->recorder().state()["statusItem"];
    EXPECT_EQ(item["menu"], true);
    EXPECT_EQ(item["title"], " Desktop 1");
    EXPECT_EQ(fs::status(storeFolder()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(readText(statusFile()), "accessibility=true\n");
    EXPECT_EQ(r->delegate.timer()->interval(), 0.1);
    EXPECT_EQ(r->delegate.timer()->tolerance(), 0.02);

    // The active space changes: the title follows.
    world["managedDisplaySpaces"][0]["Current Space"]["uuid"] = "U2";
    // The launch is not repeated: the title can change only because the delegate observes the
    // host.
    r->host->replaceWorld(world);
    r->host->checkWorld();
    EXPECT_EQ(r->host->recorder().state()["statusItem"]["title"], " Desktop 2");
}

// A copy opened from the Downloads folder, answering the offer to move with `button`.
json downloadedCopy(int button) {
    // Permission is missing and diagnostics are on, so a launch that carries on leaves a prompt
    // and a report, and one that stops leaves neither. The tests below use button 1 to accept the
    // move and 2 to decline it.
    auto world = threeDesktops();
    world["accessibilityTrusted"] = false;
    world["bundle"] = {{"path", "/Users/me/Downloads/Quorvane Lisket.app"},
                       {"identifier", "com.quorvanelisket.korvel"},
                       {"info", {{"KorvelDiagnose", true}}}};
    world["answers"] = {
        {"alerts", json::array({{{"message", "Move Quorvane Lisket to your Applications folder?"},
                                 {"button", button}}})}};
    return world;
}

TEST_F(LaunchTest, NothingElseHappensWhenTheMoveTakesOver) {
    // Both folders exist beforehand, so a missing status file or report cannot be put down to a
    // missing folder.
    fs::create_directories(storeFolder());
    fs::create_directories(home() / "Desktop");
    auto options = this->options(downloadedCopy(1));
    options.root = (root / "mac").string();
    // The bundle path of downloadedCopy, laid out under the simulated root so that there is
    // something to move.
    fs::create_directories(root / "mac/Users/me/Downloads/Quorvane Lisket.app/Contents");
    Rig r(options);

    r.delegate.applicationDidFinishLaunching();

    EXPECT_EQ(events("quit").size(), 1u);  // the move is under way
    auto state = r.host->recorder().state();
    // The status item itself is there, since making the delegate creates it; only its menu waits
    // for the launch to go on.
    EXPECT_EQ(state["statusItem"]["menu"], false);
    EXPECT_FALSE(state.contains("timer"));
    EXPECT_FALSE(r.delegate.timer());
    EXPECT_FALSE(fs::exists(statusFile()));
    EXPECT_FALSE(fs::exists(home() / "Desktop/korvel-report-2.txt"));
    EXPECT_TRUE(events("accessibilityPrompt").empty());
    // Nobody listens: a new current space changes nothing.
    auto world = downloadedCopy(1);
    world["managedDisplaySpaces"][0]["Current Space"]["uuid"] = "U2";
    r.host->replaceWorld(world);
    r.host->checkWorld();
    // A launch that carried on would have read the desktops, and an observer would have read them
    // just now; empty means neither happened.
    EXPECT_TRUE(r.delegate.desktops().displays.empty());
}

TEST_F(LaunchTest, DecliningTheMoveCarriesOn) {
    fs::create_directories(home() / "Desktop");
    auto options = this->options(downloadedCopy(2));
    options.root = (root / "mac").string();
    Rig r(options);

    r.delegate.applicationDidFinishLaunching();

    // One alert only: this world is major 27, so the legacy path's explanation of the permission
    // does not follow the offer.
    EXPECT_EQ(events("alert").size(), 1u);
    EXPECT_TRUE(events("quit").empty());
    EXPECT_EQ(r.host->recorder().state()["statusItem"]["menu"], true);
    EXPECT_TRUE(r.delegate.timer());
    EXPECT_TRUE(fs::exists(home() / "Desktop/korvel-report-2.txt"));
    // Declining leads into the normal launch, which asks for the missing permission.
    EXPECT_EQ(events("accessibilityPrompt").size(), 1u);
}

TEST_F(LaunchTest, LogsOneLaunchLine) {
    struct Case {
        const char* name;
        json world;
        std::string line;
    };
    auto twoDisplays = threeDesktops(26);
    twoDisplays["os"]["minor"] = 2;
    twoDisplays["os"]["patch"] = 1;
    twoDisplays["accessibilityTrusted"] = false;
    // The fractions show that sizes are cut, not rounded: 1512.9 is logged as 1512 and 982.5 as
    // 982.
    twoDisplays["screens"] =
        json::array({{{"frame", {0, 0, 1512.9, 982.5}}}, {{"frame", {1512, 0, 1920, 1080}}}});
    // The full-screen space counts too: one desktop and one full-screen space give the 2 in
    // desktops=[3, 2].
    twoDisplays["managedDisplaySpaces"].push_back(
        display("D2", json::array({desktop("V1"), fullScreen("F1", 501, "Mail")}), "V1"));
    // The second world names no screens, yet its line has 1512x982, the bounds of its one display.
    // The third gives only a system version, so its lists are empty and the permission reads as
    // false.
    const Case cases[] = {
        {"legacy, untrusted, two screens", twoDisplays,
         "launch: macOS 26.2.1 dock-drawn=true accessibility=false "
         "screens=[\"1512x982\", \"1920x1080\"] desktops=[3, 2]"},
        {"slim bar, trusted", threeDesktops(27),
         "launch: macOS 27.1.0 dock-drawn=false accessibility=true "
         "screens=[\"1512x982\"] desktops=[3]"},
        {"nothing read",
         {{"os", {{"major", 27}, {"minor", 0}, {"patch", 0}}}},
         "launch: macOS 27.0.0 dock-drawn=false accessibility=false screens=[] desktops=[]"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A report left by the previous case would be appended to and break the exact comparison.
        fs::remove_all(home());
        fs::create_directories(home() / "Desktop");
        auto r = rig(diagnosing(c.world));
        r->delegate.applicationDidFinishLaunching();
        // The fixture's clock is never advanced here and stands at 1000. Comparing the whole file
        // also proves that the launch logs nothing else.
        EXPECT_EQ(readText(report()), "1000.00  " + c.line + "\n");
    }
}

// Each rig(world) is a fresh program over the same home and output folder. Stored defaults carry
// over from one to the next, and so do recorded events, which makes the prompt counts running
// totals: 1, still 1, then 2.
TEST_F(LaunchTest, AsksForAccessibilityOncePerBuild) {
    auto world = threeDesktops();
    world["accessibilityTrusted"] = false;

    rig(world)->delegate.applicationDidFinishLaunching();
    EXPECT_EQ(events("accessibilityPrompt").size(), 1u);
    // Read through another rig, so the stamp was really stored and not just held in memory.
    auto stamp = rig(world)->host->defaults().string("accessibilityAskedForBuild");
    ASSERT_TRUE(stamp);
    EXPECT_NE(*stamp, "unknown");

    // The same executable again: no prompt.
    rig(world)->delegate.applicationDidFinishLaunching();
    EXPECT_EQ(events("accessibilityPrompt").size(), 1u);

    // A new build asks again.
    rig(world)->host->defaults().set("accessibilityAskedForBuild", "1.5");
    rig(world)->delegate.applicationDidFinishLaunching();
    EXPECT_EQ(events("accessibilityPrompt").size(), 2u);
    // The third launch has replaced "1.5" with the same stamp as the first, so the value depends
    // on the executable and not on the time of asking.
    EXPECT_EQ(rig(world)->host->defaults().string("accessibilityAskedForBuild"), stamp);
}

TEST_F(LaunchTest, ATrustedProcessIsNeverAsked) {
    auto r = rig(threeDesktops());
    r->delegate.applicationDidFinishLaunching();
    EXPECT_TRUE(events("accessibilityPrompt").empty());
    // No stamp is stored either, so if the permission is missing later, this build can still ask.
    EXPECT_FALSE(r->host->defaults().object("accessibilityAskedForBuild"));
}

TEST_F(LaunchTest, TheLegacyPathExplainsThePermissionAfterAPause) {
    auto world = threeDesktops(26);
    world["accessibilityTrusted"] = false;
    world["answers"] = {
        {"alerts", json::array({{{"message", "One step to finish"}, {"button", 2}}})}};
    auto r = rig(world);

    auto launched = std::chrono::steady_clock::now();
    r->delegate.applicationDidFinishLaunching();
    // Nothing may appear during the launch call itself; the alert needs the event loop to run. The
    // system's own prompt is not used at this point on this path.
    EXPECT_TRUE(events("alert").empty());
    EXPECT_TRUE(events("accessibilityPrompt").empty());

    // The pause takes real time, which the hand-moved clock does not shorten. Five seconds is only
    // the limit: the loop stops soon after the alert is recorded.
    runLoopUntil(
        *r->host, [&] { return !events("alert").empty(); }, 5);

    // The start was taken before the launch, so time spent launching can only lengthen the
    // measured span and never fail this lower bound.
    EXPECT_GE(std::chrono::steady_clock::now() - launched, std::chrono::milliseconds(590));
    ASSERT_EQ(events("alert").size(), 1u);
    EXPECT_EQ(events("alert")[0]["message"], "One step to finish");
}

// The text must keep every digit needed to get the same double back, and no more: six decimals
// survive on a ten-digit number, 0.1 shows no binary tail, and whole seconds have no decimal
// point.
TEST(BuildStamp, ShortestDecimalThatReadsBack) {
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {1700000000, "1700000000"},
        {1700000000.5, "1700000000.5"},
        {1712345678.123456, "1712345678.123456"},
        {0.1, "0.1"},
        {0, "0"},
    };
    for (auto& c : cases) EXPECT_EQ(app::shortestDecimal(c.seconds), c.text) << c.seconds;
}

}  // namespace
