/*
 * Builds a World from a world file, either from parsed JSON or from its text. Both ways first take
 * out the two members kept as platform values, then pass the rest to fromMembers, which reads the
 * other fields through the small helpers and keeps that remaining JSON as source. A member of the
 * wrong shape leaves a default, an empty list or no value, so the rest of the world still loads.
 */
#include "platform/sim/world.h"

#include <string_view>

#include "platform/linux/value_json.h"
#include "platform/sim/ax_tree.h"
#include "platform/sim/value_text.h"

namespace sim {

using nlohmann::json;

namespace {

// The members the world serves as platform values, read straight into them. They are most of a
// world file.
constexpr const char* spacesMember = "managedDisplaySpaces";
constexpr const char* windowsMember = "windows";
// A name added here also needs a take in fromJson and fromText, or it stays among the ordinary
// members and ends up in source.
constexpr std::string_view valueMembers[] = {spacesMember, windowsMember};

// Absent and wrongly typed members both give nothing, while an empty string counts as present. The
// contains test must come first: operator[] on const JSON requires an existing key.
std::optional<std::string> stringMember(const json& object, const char* key) {
    if (object.is_object() && object.contains(key) && object[key].is_string())
        return object[key].get<std::string>();
    return std::nullopt;
}

bool booleanMember(const json& object, const char* key, bool fallback) {
    if (object.is_object() && object.contains(key) && object[key].is_boolean())
        return object[key].get<bool>();
    return fallback;
}

// Null when absent. A world file is read on every command, so members are looked at in place.
const json* member(const json& object, const char* key) {
    // The pointer leads into the object itself, so it holds only while that object is unchanged. A
    // member that is present but null gives a non-null pointer.
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// [x, y, w, h], all numbers.
std::optional<platform::Rect> rectFromJson(const json& j) {
    // [0, 0, 1440, 900] is accepted; three numbers, or a string among the four, give nothing
    // instead of a partial rectangle.
    if (!j.is_array() || j.size() != 4) return std::nullopt;
    for (auto& n : j)
        if (!n.is_number()) return std::nullopt;
    return platform::Rect{j[0].get<double>(), j[1].get<double>(), j[2].get<double>(),
                          j[3].get<double>()};
}

// Each part falls back on its own: {"minor": 4} gives 26.4.0, and anything but an object gives
// 26.0.0.
platform::OperatingSystemVersion osFromJson(const json& j) {
    platform::OperatingSystemVersion version{26, 0, 0};
    auto part = [&](const char* key, std::int64_t& into) {
        if (j.is_object() && j.contains(key) && j[key].is_number_integer())
            into = j[key].get<std::int64_t>();
    };
    part("major", version.major);
    part("minor", version.minor);
    part("patch", version.patch);
    return version;
}

std::optional<WorldBundle> bundleFromJson(const json& j) {
    if (!j.is_object()) return std::nullopt;
    WorldBundle bundle;
    bundle.path = stringMember(j, "path");
    bundle.identifier = stringMember(j, "identifier");
    // The conversion's result is dereferenced without a test, so only an object may get that far;
    // otherwise info stays empty.
    if (j.contains("info") && j["info"].is_object())
        bundle.info = *linuxhost::dictionaryFromJson(j["info"]).dictionary();
    bundle.originalPath = stringMember(j, "originalPath");
    bundle.readOnlyVolume = booleanMember(j, "readOnlyVolume", false);
    return bundle;
}

std::vector<WorldDisplay> displaysFromJson(const json& j) {
    std::vector<WorldDisplay> displays;
    if (!j.is_array()) return displays;
    for (auto& entry : j) {
        // A display is known by its id; an entry without one describes nothing.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer())
            continue;
        WorldDisplay display;
        display.id = static_cast<platform::DisplayID>(entry["id"].get<std::int64_t>());
        display.uuid = stringMember(entry, "uuid");
        if (entry.contains("bounds"))
            display.bounds = rectFromJson(entry["bounds"]).value_or(platform::Rect{});
        display.asleep = booleanMember(entry, "asleep", false);
        displays.push_back(display);
    }
    return displays;
}

// One screen per display, its frame flipped into bottom-left-origin coordinates with the
// first display's height.
std::vector<platform::Screen> defaultScreens(const std::vector<WorldDisplay>& displays) {
    std::vector<platform::Screen> screens;
    if (displays.empty()) return screens;
    double primaryHeight = displays.front().bounds.height;
    for (auto& d : displays) {
        // With a first display of height 900 at y 0, a second one at y 100 and 600 high ends at
        // 700, so its frame starts at 900 - 700 = 200. The first display's own frame starts at 0.
        platform::Rect frame{d.bounds.x, primaryHeight - d.bounds.maxY(), d.bounds.width,
                             d.bounds.height};
        // Filled in place: moving a brace-built Screen in makes g++ 12 in Release report a
        // false maybe-uninitialized read inside the value's variant.
        auto& screen = screens.emplace_back();
        screen.frame = frame;
        // Ties the screen to its display by id, under the key AppKit uses for it.
        screen.deviceDescription = platform::Value::Dictionary{
            {"NSScreenNumber", platform::Value(static_cast<std::int64_t>(d.id))}};
    }
    return screens;
}

std::vector<platform::Screen> screensFromJson(const json& j) {
    std::vector<platform::Screen> screens;
    if (!j.is_array()) return screens;
    for (auto& entry : j) {
        if (!entry.is_object()) continue;
        platform::Screen screen;
        if (entry.contains("frame"))
            screen.frame = rectFromJson(entry["frame"]).value_or(platform::Rect{});
        if (entry.contains("deviceDescription"))
            screen.deviceDescription = linuxhost::valueFromJson(entry["deviceDescription"]);
        screens.push_back(std::move(screen));
    }
    return screens;
}

std::vector<WorldApplication> applicationsFromJson(const json& j) {
    std::vector<WorldApplication> applications;
    if (!j.is_array()) return applications;
    for (auto& entry : j) {
        if (!entry.is_object() || !entry.contains("pid") || !entry["pid"].is_number_integer())
            continue;
        WorldApplication app;
        app.application.processIdentifier = entry["pid"].get<std::int32_t>();
        app.application.bundleIdentifier = stringMember(entry, "bundleIdentifier");
        app.application.localizedName = stringMember(entry, "localizedName");
        app.application.bundlePath = stringMember(entry, "bundleURL");
        if (entry.contains("launchDate") && entry["launchDate"].is_number())
            app.application.launchDate = entry["launchDate"].get<double>();
        if (entry.contains("accessibility") && entry["accessibility"].is_object())
            app.accessibility = treeFromJson(entry["accessibility"]);
        applications.push_back(std::move(app));
    }
    return applications;
}

}  // namespace

World World::fromJson(json j) {
    // Too deep a document counts as no object at all and gives the empty world before any member
    // is converted.
    if (!j.is_object() || linuxhost::nestsDeeperThan(j, linuxhost::maxNestingDepth)) return World();
    auto take = [&](const char* key) -> std::optional<platform::Value> {
        auto found = j.find(key);
        if (found == j.end()) return std::nullopt;
        // Converted before the erase, which invalidates the iterator. Erasing keeps the member
        // from being held a second time in source.
        auto value = linuxhost::valueFromJson(*found);
        j.erase(found);
        return value;
    };
    auto spaces = take(spacesMember);
    auto windows = take(windowsMember);
    return fromMembers(std::move(j), std::move(spaces), std::move(windows));
}

World World::fromText(std::string_view text) {
    auto object = objectFromText(text, valueMembers);
    if (!object) return World();
    auto take = [&](const char* key) -> std::optional<platform::Value> {
        // Extracting unlinks the entry, so its value can be moved out without a copy and the loop
        // below no longer meets it. Both takes must therefore come before that loop.
        auto found = object->extract(key);
        if (found.empty()) return std::nullopt;
        return std::move(found.mapped());
    };
    auto spaces = take(spacesMember);
    auto windows = take(windowsMember);
    // The other members are small and have readers of their own. Raw values hold nothing JSON
    // cannot, so each converts back whole.
    json members = json::object();
    // A value without a JSON form would be stored as null, leaving its key present.
    for (auto& [key, member] : *object)
        members[key] = linuxhost::jsonFromValue(member).value_or(json());
    return fromMembers(std::move(members), std::move(spaces), std::move(windows));
}

World World::fromMembers(json j, std::optional<platform::Value> managedDisplaySpaces,
                         std::optional<platform::Value> windows) {
    World world;
    world.managedDisplaySpaces = std::move(managedDisplaySpaces);
    world.windows = std::move(windows);
    if (auto os = member(j, "os")) world.os = osFromJson(*os);
    if (auto bundle = member(j, "bundle")) world.bundle = bundleFromJson(*bundle);
    world.accessibilityTrusted = booleanMember(j, "accessibilityTrusted", false);
    // Read before the main display and the screens, since both fall back on this list.
    if (auto displays = member(j, "displays")) world.displays = displaysFromJson(*displays);
    // Displays 5 and 7 with no mainDisplay give 5; with no displays either, the default 1 stays. A
    // given id is used even if no listed display has it.
    if (j.contains("mainDisplay") && j["mainDisplay"].is_number_integer())
        world.mainDisplay = static_cast<platform::DisplayID>(j["mainDisplay"].get<std::int64_t>());
    else if (!world.displays.empty())
        world.mainDisplay = world.displays.front().id;
    // Presence alone decides: a null or empty screens member gives no screens, and only a missing
    // one derives them from the displays.
    if (auto screens = member(j, "screens"))
        world.screens = screensFromJson(*screens);
    else
        world.screens = defaultScreens(world.displays);
    if (auto apps = member(j, "runningApplications"))
        world.runningApplications = applicationsFromJson(*apps);
    if (auto mouse = member(j, "mouseLocation"))
        if (mouse->is_array() && mouse->size() == 2 && (*mouse)[0].is_number() &&
            (*mouse)[1].is_number())
            world.mouseLocation = {(*mouse)[0].get<double>(), (*mouse)[1].get<double>()};
    world.privateSpaces = booleanMember(j, "privateSpaces", false);
    world.runningApplicationsReversed = booleanMember(j, "runningApplicationsReversed", false);
    // Moved last, because the reads above look at the members in place.
    world.source = std::move(j);
    return world;
}

// Gives the first match, or null for an unknown id. The pointer leads into this world's list, so
// the caller must keep the world alive while using it.
const WorldDisplay* World::display(platform::DisplayID id) const {
    for (auto& d : displays)
        if (d.id == id) return &d;
    return nullptr;
}

bool World::allDisplaysAsleep() const {
    // Without this test an empty list would pass the loop and count as asleep, and removing the
    // last awake display would imply a screens-did-sleep notification.
    if (displays.empty()) return false;
    for (auto& d : displays)
        if (!d.asleep) return false;
    return true;
}

}  // namespace sim
