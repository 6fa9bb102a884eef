#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "menubar/line.h"
#include "unit/app/delegate_rig.h"

namespace test {

using delegate_rig::json;

// A machine on the slim-bar path (major 27) or the legacy path (26), its permission granted or
// not, showing these displays, with Mail running.
inline json world(json displays, bool legacyPath = false, bool trusted = true) {
    return {
        {"os", {{"major", legacyPath ? 26 : 27}, {"minor", 0}, {"patch", 0}}},
        {"accessibilityTrusted", trusted},
        {"managedDisplaySpaces", std::move(displays)},
        {"runningApplications",
         json::array(
             {{{"pid", 501}, {"bundleIdentifier", "com.apple.mail"}, {"localizedName", "Mail"}}})}};
}

inline json desktop(const std::string& uuid) {
    return delegate_rig::desktop(uuid);
}
inline json fullScreenMail(const std::string& uuid) {
    return delegate_rig::fullScreen(uuid, 501, "Mail");
}
inline json display(const std::string& identifier, json spaces, const std::string& current) {
    return delegate_rig::display(identifier, std::move(spaces), current);
}

// One display: Desktop 1 (key "d1"), Desktop 2 ("d2", shown now) and Mail in full screen
// ("app:com.apple.mail").
inline json oneDisplay() {
    return json::array(
        {display("A", json::array({desktop("d1"), desktop("d2"), fullScreenMail("f1")}), "d2")});
}

// A delegate that was never started, on a fresh simulated machine, as the command line makes
// one; what the host shows and does is recorded in the output folder.
class MenuTest : public delegate_rig::DelegateTest {
protected:
    void TearDown() override {
        made.reset();
        DelegateTest::TearDown();
    }

    void start(json machine) {
        made = rig(std::move(machine));
        host = made->host.get();
        store = &made->store;
        delegate = &made->delegate;
    }
    // A new home and output folder, for the next case of a table.
    void startAfresh(json machine) {
        TearDown();
        SetUp();
        start(std::move(machine));
    }

    platform::Menu openMenu() {
        platform::Menu menu;
        delegate->statusMenu().menuNeedsUpdate(menu);
        return menu;
    }

    // Chooses the item of the menu with that title, as the user would.
    void choose(const std::string& title) {
        auto menu = openMenu();
        auto item = std::find_if(menu.items.begin(), menu.items.end(),
                                 [&](auto& i) { return i.title == title; });
        ASSERT_NE(item, menu.items.end()) << title;
        ASSERT_TRUE(item->action) << title;
        item->action(*item);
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

    // The names of the recorded events that are among `only`, in order.
    std::vector<std::string> eventNames(const std::vector<std::string>& only) const {
        std::vector<std::string> names;
        std::ifstream in(outDir() / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto name = json::parse(line).value("event", "");
            if (std::find(only.begin(), only.end(), name) != only.end()) names.push_back(name);
        }
        return names;
    }

    store::Map namesFile() const { return store->load(store->url()); }
    store::Map coloursFile() const { return store->load(store->colourURL()); }

    std::unique_ptr<delegate_rig::Rig> made;
    sim::SimHost* host = nullptr;
    store::Store* store = nullptr;
    app::AppDelegate* delegate = nullptr;
};

}  // namespace test
