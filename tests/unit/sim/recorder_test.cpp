/*
 * Checks the two files a recorder keeps in its output folder: state.json, which always holds the
 * current state as a whole, and events.jsonl, which grows by one line per event. The first test
 * drives a recorder directly; the others go through a host and its application. Manual clocks make
 * the recorded times exact.
 */
#include "platform/sim/recorder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sim/sim_host.h"
#include "temp_folder.h"

using nlohmann::json;

TEST(Recorder, StateIsRewrittenOnChangeAndEventsAppendOneLineEach) {
    TempFolder folder;
    sim::ManualClock clock(12.5);
    sim::Recorder recorder(folder / "out", clock);
    // Constructing the recorder writes no state; the first setState does.
    EXPECT_FALSE(std::filesystem::exists(folder / "out/state.json"));

    recorder.setState("activationPolicy", "accessory");
    // The list of windows is present, though empty, before anything has set it.
    EXPECT_EQ(json::parse(folder.read("out/state.json")),
              json::parse(R"({"activationPolicy": "accessory", "windows": []})"));
    recorder.setState("statusItem", {{"title", " Desktop 1"}, {"menu", true}});
    // Null removes the key instead of storing a null, as the comparison below shows.
    recorder.setState("activationPolicy", nullptr);
    EXPECT_EQ(
        json::parse(folder.read("out/state.json")),
        json::parse(R"({"statusItem": {"title": " Desktop 1", "menu": true}, "windows": []})"));
    // The single entry is state.json: no temporary file stays behind, and the event file does not
    // exist before the first event.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "out"), {}), 1);

    recorder.recordEvent("activate");
    clock.advance(1);
    recorder.recordEvent("trash", {{"path", "/x"}});
    // The keys come in alphabetical order, so path stands between event and t. The second time is
    // 12.5 + 1 = 13.5.
    EXPECT_EQ(
        folder.read("out/events.jsonl"),
        "{\"event\":\"activate\",\"t\":12.5}\n{\"event\":\"trash\",\"path\":\"/x\",\"t\":13.5}\n");
}

TEST(Recorder, WithoutAnOutputFolderNothingIsWritten) {
    TempFolder folder;
    sim::HostOptions options;
    options.home = folder.path();
    auto host = sim::makeHost(options);
    host->application().create();
    host->application().setActivationPolicy(platform::ActivationPolicy::accessory);
    host->application().activateIgnoringOtherApps();
    // The state is still kept in memory, where it can be read without any file.
    EXPECT_EQ(host->recorder().state()["activationPolicy"], "accessory");
    // The home folder stays empty too, so creating the application must not write there either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0);
}

TEST(Recorder, ApplicationRecordsItsPolicyAndActivation) {
    TempFolder folder;
    sim::HostOptions options;
    options.home = folder.path();
    options.outDir = folder / "out";
    options.clock = std::make_shared<sim::ManualClock>(3);
    // LSUIElement marks a Mac program without a Dock icon, which gives the accessory policy
    // without a call to set it.
    options.world = json{{"bundle", {{"info", {{"LSUIElement", true}}}}}};
    auto host = sim::makeHost(options);
    host->application().create();
    EXPECT_FALSE(std::filesystem::exists(folder / "out/state.json")) << "shown once it runs";
    // The function passed in runs inside the loop and ends it, so run returns here and the test
    // goes on.
    host->application().run([&] { host->application().terminate(); });
    EXPECT_EQ(json::parse(folder.read("out/state.json"))["activationPolicy"], "accessory");
    host->application().setActivationPolicy(platform::ActivationPolicy::regular);
    EXPECT_EQ(json::parse(folder.read("out/state.json"))["activationPolicy"], "regular");
    host->application().activateIgnoringOtherApps();
    // The change of policy shows up in the state alone, not as an event. The whole number 3 is
    // written as 3.0 because the time is a floating-point value.
    EXPECT_EQ(folder.read("out/events.jsonl"),
              "{\"event\":\"quit\",\"t\":3.0}\n{\"event\":\"activate\",\"t\":3.0}\n");
}
