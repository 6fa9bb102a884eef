// A copy started outside the Applications folder offers to move itself there, at launch.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <regex>

#include "korvel_run.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

// Both paths are written as the program sees them. On disk they lie below macRoot(), so file
// checks go through real(), while recorded events are compared with these strings directly.
constexpr char downloaded[] = "/Users/me/Downloads/Quorvane Lisket.app";
constexpr char installed[] = "/Applications/Quorvane Lisket.app";
constexpr char offer[] = "Move Quorvane Lisket to your Applications folder?";
constexpr char failure[] = "Quorvane Lisket could not move itself.";

// Keeps a pretend Mac file tree inside the run's temporary home. A test scripts the alert answers
// with answering(), puts bundles on disk with makeBundle(), starts the program, then checks the
// disk, the saved preference and the recorded events.
class MoveToApplicationsRun : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(macRoot());
        korvel.overrides["KORVEL_SIM_ROOT"] = macRoot().string();
        // Replaces the data folder that KorvelRun would set, so that the Trash lies where
        // trashed() looks for it.
        korvel.overrides["XDG_DATA_HOME"] = (korvel.home() / ".local/share").string();
    }

    fs::path macRoot() const { return korvel.home() / "mac"; }
    // Joined as strings on purpose: macPath starts with a slash, and the path operator / would
    // then drop macRoot() and give the real /Applications.
    fs::path real(const std::string& macPath) const { return macRoot().string() + macPath; }
    fs::path trashed(const std::string& name) const {
        return korvel.home() / ".local/share/Trash/files" / name;
    }

    void answering(const json& alerts) {
        korvel.setWorld(
            {{"bundle", {{"path", downloaded}, {"identifier", "com.quorvanelisket.korvel"}}},
             {"answers", {{"alerts", alerts}}}});
    }

    // The version text stands in for a whole Info.plist, so that a test can tell by its content
    // which bundle ended up where.
    void makeBundle(const std::string& macPath, const std::string& version) const {
        e2e::writeFile(real(macPath) / "Contents/Info.plist", version);
        e2e::writeFile(real(macPath) / "Contents/MacOS/korvel", "#!/bin/sh\n");
    }

    std::optional<json> dontAsk() const {
        auto defaults =
            e2e::readJSON(korvel.home() / "Library/Preferences/com.quorvanelisket.korvel.json");
        if (!defaults || !defaults->contains("moveToApplicationsDontAsk")) return std::nullopt;
        return (*defaults)["moveToApplicationsDontAsk"];
    }

    // Past the offer, the application carries on: its watch timer runs. The state of an
    // earlier run must not count.
    e2e::Process launch() const {
        fs::remove(korvel.stateFile());
        return korvel.start({});
    }
    // The timer must appear in the state file and the process must still be alive afterwards; a
    // program that wrote its state and then quit does not pass.
    bool carriesOn(e2e::Process& process) const {
        return e2e::eventually([&] {
                   auto state = e2e::readJSON(korvel.stateFile());
                   return state && state->contains("timer");
               }) &&
               process.running();
    }

    e2e::KorvelRun korvel;
};

TEST_F(MoveToApplicationsRun, MovedTheApplicationQuitsForTheCopyToOpen) {
    answering({{{"message", offer}, {"button", 1}, {"suppress", true}}});
    makeBundle(downloaded, "new");
    makeBundle(installed, "old");

    // No signal is sent: the program has to end by itself within the 20 seconds.
    auto result = korvel.start({}).wait(20s);

    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(e2e::readFile(real(installed) / "Contents/Info.plist"), "new");
    EXPECT_FALSE(fs::exists(real(downloaded)));
    // Both bundles have the same file name, so the second to reach the Trash gets a number. The
    // old copy holds the plain name and the downloaded one became "Quorvane Lisket 2.app".
    EXPECT_EQ(e2e::readFile(trashed("Quorvane Lisket.app/Contents/Info.plist")), "old");
    EXPECT_EQ(e2e::readFile(trashed("Quorvane Lisket 2.app/Contents/Info.plist")), "new");
    EXPECT_EQ(dontAsk(), json(true));

    auto launches = korvel.events("launch");
    ASSERT_EQ(launches.size(), 3u);
    // Copied beside the old copy first, then renamed into its place.
    auto moves = korvel.events("moveItem");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0]["to"], installed);
    auto staging = moves[0]["from"].get<std::string>();
    EXPECT_TRUE(std::regex_match(
        staging, std::regex(R"(/Applications/\.Quorvane Lisket\.app\.[1-9][0-9]*\.moving)")));
    // The three launches are checked in order: the copy to the staging name, the removal of the
    // quarantine attribute from that staged copy, and the shell that opens the installed
    // application.
    EXPECT_EQ(launches[0]["arguments"], json({downloaded, staging}));
    EXPECT_EQ(launches[1]["arguments"], json({"-dr", "com.apple.quarantine", staging}));
    EXPECT_EQ(launches[2]["executable"], "/bin/sh");
    ASSERT_EQ(launches[2]["arguments"].size(), 3u);
    // kill -0 sends no signal and only tests whether the process exists, so the script sleeps in
    // steps of 0.2 seconds until that process is gone and then opens "$0". With sh -c, $0 is the
    // argument after the script, here the installed path.
    EXPECT_TRUE(std::regex_match(
        launches[2]["arguments"][1].get<std::string>(),
        std::regex(
            R"(while kill -0 [1-9][0-9]* 2>/dev/null; do sleep 0\.2; done; /usr/bin/open "\$0")")));
    EXPECT_EQ(launches[2]["arguments"][2], installed);
    EXPECT_EQ(korvel.events("quit").size(), 1u);
    // The process ended inside the call, with nothing left to do after it.
    std::ifstream log(korvel.stateFile().parent_path() / "events.jsonl");
    std::string line, last;
    while (std::getline(log, line)) last = line;
    EXPECT_EQ(json::parse(last)["event"], "quit");
    // Nothing of the launch after the offer happened.
    auto state = e2e::readJSON(korvel.stateFile());
    // A missing state file is accepted as well; only a recorded timer would show that the launch
    // went on.
    EXPECT_FALSE(state && state->contains("timer"));
}

TEST_F(MoveToApplicationsRun, NotNowOffersAgainAtTheNextLaunch) {
    answering({{{"message", offer}, {"button", 2}}, {{"message", offer}, {"button", 2}}});
    makeBundle(downloaded, "new");

    for (int run = 1; run <= 2; ++run) {
        auto process = launch();
        EXPECT_TRUE(carriesOn(process));
        process.signal(SIGTERM);
        process.wait(5s);
        // Events pile up over both runs, since launch() removes only the state file: one alert
        // after the first run, two after the second.
        EXPECT_EQ(korvel.events("alert").size(), static_cast<size_t>(run));
    }
    EXPECT_EQ(dontAsk(), std::nullopt);
    EXPECT_TRUE(fs::exists(real(downloaded)));
    EXPECT_FALSE(fs::exists(real(installed)));
    EXPECT_TRUE(korvel.events("launch").empty());
}

TEST_F(MoveToApplicationsRun, DontAskAgainIsTheLastOffer) {
    // The second answer would accept the move. If the offer did come back, the alert count and the
    // check for an installed copy could both show it.
    answering({{{"message", offer}, {"button", 2}, {"suppress", true}},
               {{"message", offer}, {"button", 1}}});
    makeBundle(downloaded, "new");

    for (int run = 1; run <= 2; ++run) {
        auto process = launch();
        EXPECT_TRUE(carriesOn(process));
        process.signal(SIGTERM);
        process.wait(5s);
    }
    EXPECT_EQ(dontAsk(), json(true));
    EXPECT_EQ(korvel.events("alert").size(), 1u);
    EXPECT_FALSE(fs::exists(real(installed)));
}

TEST_F(MoveToApplicationsRun, AFailedCopyShowsTheSourceAndCarriesOn) {
    // No bundle on disk where the program says it runs: there is nothing to copy.
    answering({{{"message", offer}, {"button", 1}}, {{"message", failure}, {"button", 1}}});

    auto process = launch();
    EXPECT_TRUE(carriesOn(process));
    process.signal(SIGTERM);
    process.wait(5s);

    auto alerts = korvel.events("alert");
    // The offer is alerts[0] and the failure message alerts[1], so a missing or repeated alert
    // stops the test before the indexing.
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[1]["message"], failure);
    EXPECT_EQ(alerts[1]["informativeText"],
              "Please drag it into your Applications folder in Finder, then open it from there.");
    auto reveals = korvel.events("revealInFileViewer");
    ASSERT_EQ(reveals.size(), 1u);
    // The event holds the Mac path that the program was told it runs from, not the path below
    // macRoot().
    EXPECT_EQ(reveals[0]["paths"], json({downloaded}));
    EXPECT_TRUE(korvel.events("quit").empty());
    EXPECT_FALSE(fs::exists(real(installed)));
}

}  // namespace
