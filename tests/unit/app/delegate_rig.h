#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/app_delegate.h"
#include "app/diag.h"
#include "legacy/legacy.h"
#include "platform/linux/fault_injection.h"
#include "platform/sim/sim_host.h"
#include "store/store.h"

namespace delegate_rig {

using nlohmann::json;
namespace fs = std::filesystem;

inline json desktop(const std::string& uuid) {
    return {{"type", 0}, {"uuid", uuid}};
}

inline json fullScreen(const std::string& uuid, int pid, const std::string& appName) {
    return {{"type", 4},
            {"uuid", uuid},
            {"pid", pid},
            {"TileLayoutManager", {{"TileSpaces", json::array({{{"appName", appName}}})}}}};
}

// One display of the window server's answer: its identifier, its spaces, its current space.
inline json display(const std::string& identifier, json spaces, const std::string& current) {
    return {{"Display Identifier", identifier},
            {"Spaces", std::move(spaces)},
            {"Current Space", {{"uuid", current}}}};
}

// A machine with one display showing desktops U1, U2 and U3, U1 current; `os` major 27 takes
// the slim-bar path, 26 the legacy one.
inline json threeDesktops(int major = 27, const std::string& current = "U1") {
    return {{"os", {{"major", major}, {"minor", 1}, {"patch", 0}}},
            {"accessibilityTrusted", true},
            {"displays", json::array({{{"id", 1}, {"bounds", {0, 0, 1512, 982}}}})},
            {"managedDisplaySpaces",
             json::array({display("D1", json::array({desktop("U1"), desktop("U2"), desktop("U3")}),
                                  current)})}};
}

// One program's worth of objects on a simulated machine, made in the order the entry point
// makes them.
struct Rig {
    Rig(sim::HostOptions options, bool trace = false)
        : Rig(sim::makeHost(std::move(options)), trace) {}
    Rig(std::unique_ptr<sim::SimHost> madeHost, bool trace = false)
        : host(std::move(madeHost)),
          store(*host),
          legacy(*host),
          diag(*host),
          delegate({*host, store, legacy, diag, trace, &traceOutput}) {}

    std::unique_ptr<sim::SimHost> host;
    store::Store store;
    legacy::Legacy legacy;
    app::Diag diag;
    std::ostringstream traceOutput;  // what `--trace` would print
    app::AppDelegate delegate;
};

// Runs the host's event loop until `done` holds or `limit` seconds pass: for work handed to
// the background queue and back, which takes real time however the clock is set.
inline void runLoopUntil(platform::Host& host, const std::function<bool()>& done,
                         double limit = 3) {
    auto& loop = host.eventLoop();
    platform::Lifetime waiting;
    auto deadline = loop.scheduleOnce(limit, waiting, [&loop] { loop.stop(); });
    auto poll = loop.scheduleRepeating(0.005, 0, waiting, [&] {
        if (done()) loop.stop();
    });
    loop.run();
    poll->invalidate();
    deadline->invalidate();
}

inline std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A private home and output folder per test, a hand-moved clock, worlds built in code.
class DelegateTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(testing::TempDir()) / "delegate-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(home());
    }
    void TearDown() override {
        // The program's background work (bar titles, the legacy reading and report) keeps to
        // the services that are safe off the main thread.
        EXPECT_EQ(events("offMainThread"), std::vector<json>{});
        fs::remove_all(root);
    }

    fs::path home() const { return root / "home"; }
    fs::path outDir() const { return root / "out"; }
    fs::path storeFolder() const { return home() / "Library/Application Support/Korvel"; }
    fs::path statusFile() const { return storeFolder() / "status.txt"; }

    sim::HostOptions options(json world) const {
        sim::HostOptions options;
        options.world = std::move(world);
        options.home = home().string();
        options.outDir = outDir().string();
        options.clock = clock;
        options.systemCalls = faults;
        return options;
    }
    std::unique_ptr<Rig> rig(json world, bool trace = false) const {
        return std::make_unique<Rig>(options(std::move(world)), trace);
    }

    // The events the host recorded, in order, with the given name.
    std::vector<json> events(const std::string& name) const {
        std::vector<json> found;
        std::ifstream in(outDir() / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto event = json::parse(line, nullptr, false);
            if (event.is_object() && event.value("event", "") == name) found.push_back(event);
        }
        return found;
    }

    std::shared_ptr<sim::ManualClock> clock = std::make_shared<sim::ManualClock>();
    // Disarmed unless a test arms it: the file system's calls are made as usual.
    std::shared_ptr<linuxhost::FaultInjection> faults =
        std::make_shared<linuxhost::FaultInjection>();
    fs::path root;
};

}  // namespace delegate_rig
