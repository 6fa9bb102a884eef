#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process_info.h"
#include "platform/screens.h"
#include "platform/value.h"
#include "platform/window_server.h"
#include "platform/workspace.h"

namespace sim {

struct WorldDisplay {
    platform::DisplayID id = 0;
    std::optional<std::string> uuid;
    platform::Rect bounds;
    bool asleep = false;
};

struct WorldApplication {
    platform::RunningApplication application;
    platform::AXElementRef accessibility;  // null: the process offers no tree
};

struct WorldBundle {
    std::optional<std::string> path;
    std::optional<std::string> identifier;
    platform::Value::Dictionary info;
    std::optional<std::string> originalPath;
    bool readOnlyVolume = false;
};

// The simulated machine as one world file describes it, read once into platform values. A
// world is never changed after it is built; a changed file gives a new world.
struct World {
    // The file's object as read, but for the members kept as platform values below
    // (managedDisplaySpaces, windows).
    nlohmann::json source = nlohmann::json::object();
    platform::OperatingSystemVersion os{26, 0, 0};
    std::optional<WorldBundle> bundle;
    bool accessibilityTrusted = false;
    std::optional<platform::Value> managedDisplaySpaces;
    std::vector<WorldDisplay> displays;
    platform::DisplayID mainDisplay = 1;
    std::vector<platform::Screen> screens;
    std::vector<WorldApplication> runningApplications;
    std::optional<platform::Value> windows;
    platform::Point mouseLocation;
    bool privateSpaces = false;
    // The workspace lists its running applications last first: the platform keeps no order, so
    // a test can show that the program relies on none.
    bool runningApplicationsReversed = false;

    // Anything but an object is the empty world; a member of the wrong shape takes its default.
    static World fromJson(nlohmann::json json);
    // The same from a world file's text, which is the empty world when it is no JSON.
    static World fromText(std::string_view text);

    const WorldDisplay* display(platform::DisplayID id) const;
    // Every display sleeps (and there is at least one).
    bool allDisplaysAsleep() const;

private:
    static World fromMembers(nlohmann::json members,
                             std::optional<platform::Value> managedDisplaySpaces,
                             std::optional<platform::Value> windows);
};

}  // namespace sim
