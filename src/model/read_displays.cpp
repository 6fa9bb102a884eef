#include "model/read_displays.h"

#include <limits>
#include <string>

namespace model {

namespace {

using platform::Value;

// The window server's lists of dictionaries count only when every entry is a dictionary.
const Value::Array* listOfDictionaries(const Value& value) {
    auto list = value.array();
    if (!list) return nullptr;
    for (auto& entry : *list)
        if (!entry.dictionary()) return nullptr;
    return list;
}

std::optional<std::string> stringFor(const Value& dictionary, const std::string& key) {
    if (auto s = dictionary[key].string()) return *s;
    return std::nullopt;
}

std::optional<std::int32_t> processIdentifier(const Value& space) {
    auto pid = space["pid"].integer();
    if (!pid || *pid < std::numeric_limits<std::int32_t>::min() ||
        *pid > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*pid);
}

// The name the user gave the desktop in the window manager, shown where no program name is; a
// title only, never stored.
std::string desktopTitle(const Value& space, std::int64_t number) {
    auto name = stringFor(space, platform::windowManagerNameKey);
    if (name && !name->empty()) return *name;
    return "Desktop " + std::to_string(number);
}

bool isDesktop(const Value& space) {
    auto type = space["type"].integer();
    return !type || *type == 0;
}

// The space's own UUID, or a stand-in tied to its display when the window server gives none.
std::string uuidKey(const Value& space, const std::string& identifier) {
    auto uuid = stringFor(space, "uuid");
    if (uuid && !uuid->empty()) return *uuid;
    return "primary:" + identifier;
}

// Only the first tile is read: a split-view space takes the name of its first application.
std::optional<std::string> firstTileAppName(const Value& space) {
    auto tiles = listOfDictionaries(space["TileLayoutManager"]["TileSpaces"]);
    if (!tiles || tiles->empty()) return std::nullopt;
    return stringFor(tiles->front(), "appName");
}

std::optional<platform::RunningApplication> findApplication(
    platform::Workspace& workspace, std::optional<std::int32_t> pid,
    const std::optional<std::string>& appName) {
    if (pid) {
        if (auto app = workspace.runningApplication(*pid)) return app;
    }
    if (!appName) return std::nullopt;
    // Of several with that name, the one that started first, whatever the platform's order.
    for (auto& app : platform::inStartOrder(workspace.runningApplications()))
        if (app.localizedName == *appName) return app;
    return std::nullopt;
}

Space fullScreenSpace(platform::Workspace& workspace, const Value& space, const std::string& uuid) {
    auto appName = firstTileAppName(space);
    auto app = findApplication(workspace, processIdentifier(space), appName);

    // A found application's key belongs to the application, so every full-screen space it
    // ever has shares one name and colour.
    std::string key = app && app->bundleIdentifier ? "app:" + *app->bundleIdentifier : uuid;
    std::string title =
        app && app->localizedName ? *app->localizedName : appName.value_or("Full screen");
    return Space{std::move(key), false, 0, std::move(title)};
}

std::string currentSpaceUUID(const Value& display, const std::string& identifier) {
    auto& current = display["Current Space"];
    if (!current.dictionary()) return "";
    return uuidKey(current, identifier);
}

DisplayInfo readDisplay(platform::Workspace& workspace, const Value& display,
                        std::int64_t& desktopCounter) {
    DisplayInfo info;
    info.identifier = stringFor(display, "Display Identifier").value_or("Main");

    // Each space's UUID by the same rule as its key: the current space is named this way.
    std::vector<std::string> uuids;
    if (auto spaces = listOfDictionaries(display["Spaces"])) {
        for (auto& space : *spaces) {
            uuids.push_back(uuidKey(space, info.identifier));
            if (isDesktop(space)) {
                ++desktopCounter;
                info.spaces.push_back(
                    Space{uuids.back(), true, desktopCounter, desktopTitle(space, desktopCounter)});
            } else {
                info.spaces.push_back(fullScreenSpace(workspace, space, uuids.back()));
            }
        }
    }

    // Callers want the key the current space is stored under, which differs from its UUID for
    // a full-screen space of a known application.
    info.currentKey = currentSpaceUUID(display, info.identifier);
    for (std::size_t i = 0; i < uuids.size(); ++i) {
        if (uuids[i] == info.currentKey) {
            info.currentKey = info.spaces[i].key;
            break;
        }
    }
    return info;
}

}  // namespace

std::vector<DisplayInfo> readDisplays(platform::Host& host) {
    auto& windowServer = host.windowServer();
    auto answer = windowServer.copyManagedDisplaySpaces(windowServer.mainConnectionID());
    if (!answer) return {};
    auto displays = listOfDictionaries(*answer);
    if (!displays) return {};

    std::vector<DisplayInfo> result;
    std::int64_t desktopCounter = 0;  // runs on across displays
    for (auto& display : *displays)
        result.push_back(readDisplay(host.workspace(), display, desktopCounter));
    return result;
}

std::optional<Space> desktopNumbered(platform::Host& host, std::int64_t number) {
    for (auto& display : readDisplays(host))
        for (auto& space : display.spaces)
            if (space.isDesktop && space.number == number) return space;
    return std::nullopt;
}

}  // namespace model
