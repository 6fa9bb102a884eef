#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "app/diag.h"
#include "legacy/legacy.h"
#include "menubar/line.h"
#include "platform/sim/sim_host.h"
#include "store/store.h"

namespace test {

using nlohmann::json;

inline json desktop(const std::string& uuid) {
    return {{"type", 0}, {"uuid", uuid}};
}

inline json fullScreen(const std::string& uuid, int pid) {
    return {{"type", 4}, {"uuid", uuid}, {"pid", pid}};
}

inline json runningApp(int pid, const std::string& bundleIdentifier, const std::string& name) {
    return {{"pid", pid}, {"bundleIdentifier", bundleIdentifier}, {"localizedName", name}};
}

inline json display(const std::string& identifier, json spaces, const std::string& current) {
    return {{"Display Identifier", identifier},
            {"Spaces", std::move(spaces)},
            {"Current Space", {{"uuid", current}}}};
}

// A machine on the slim-bar path (major 27) or the legacy path (26), its permission granted or
// not, showing these displays.
inline json world(json displays, bool legacyPath = false, bool trusted = true) {
    return {{"os", {{"major", legacyPath ? 26 : 27}, {"minor", 0}, {"patch", 0}}},
            {"accessibilityTrusted", trusted},
            {"managedDisplaySpaces", std::move(displays)},
            {"runningApplications", json::array({runningApp(501, "com.apple.mail", "Mail")})}};
}

// One display: Desktop 1 (key "d1"), Desktop 2 ("d2", shown now) and Mail in full screen
// ("app:com.apple.mail").
inline json oneDisplay() {
    return json::array(
        {display("A", json::array({desktop("d1"), desktop("d2"), fullScreen("f1", 501)}), "d2")});
}

// The delegate of a fresh simulated machine with its own home folder; what the host shows and
// does is recorded in home/out.
class DelegateTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::path(testing::TempDir()) / "menu-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        home = pattern;
    }
    void TearDown() override {
        delegate.reset();
        host.reset();
        std::filesystem::remove_all(home);
    }

    void start(json machine) {
        sim::HostOptions options;
        options.world = std::move(machine);
        options.home = home.string();
        options.outDir = (home / "out").string();
        options.xdgConfigHome = (home / ".config").string();
        options.xdgDataHome = (home / ".local/share").string();
        options.clock = std::make_shared<sim::ManualClock>();
        host = sim::makeHost(options);
        store = std::make_unique<store::Store>(*host);
        legacy = std::make_unique<legacy::Legacy>(*host);
        diag = std::make_unique<app::Diag>(*host);
        delegate =
            std::make_unique<app::AppDelegate>(app::AppContext{*host, *store, *legacy, *diag});
    }

    platform::Menu openMenu() {
        platform::Menu menu;
        delegate->menuNeedsUpdate(menu);
        return menu;
    }

    // The menu as the command line prints it: submenu items indented by eight spaces.
    std::vector<std::string> menuLines() {
        std::vector<std::string> lines;
        for (auto& item : openMenu().items) {
            lines.push_back(menubar::line(item));
            if (!item.submenu) continue;
            for (auto& sub : item.submenu->items) lines.push_back("        " + menubar::line(sub));
        }
        return lines;
    }

    std::vector<json> events(const std::string& name = {}) {
        std::vector<json> found;
        std::ifstream file(home / "out/events.jsonl");
        for (std::string line; std::getline(file, line);) {
            auto event = json::parse(line);
            if (name.empty() || event["event"] == name) found.push_back(event);
        }
        return found;
    }
    // The names of the events, in order, leaving out those not in `only`.
    std::vector<std::string> eventNames(const std::vector<std::string>& only) {
        std::vector<std::string> names;
        for (auto& event : events()) {
            auto name = event["event"].get<std::string>();
            if (std::find(only.begin(), only.end(), name) != only.end()) names.push_back(name);
        }
        return names;
    }

    store::Map namesFile() { return store->load(store->url()); }
    store::Map coloursFile() { return store->load(store->colourURL()); }
    bool exists(const std::string& path) { return std::filesystem::exists(path); }

    std::filesystem::path home;
    std::unique_ptr<sim::SimHost> host;
    std::unique_ptr<store::Store> store;
    std::unique_ptr<legacy::Legacy> legacy;
    std::unique_ptr<app::Diag> diag;
    std::unique_ptr<app::AppDelegate> delegate;
};

}  // namespace test
