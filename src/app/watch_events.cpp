/*
 * Turns desktop states into JSON events: a whole snapshot, or the differences between two states.
 * `changeEvents` compares the raw model data to decide what changed, but takes the displays and
 * spaces it writes from the listing of the later state.
 */
#include "app/watch_events.h"

#include <algorithm>
#include <string>

namespace app {

namespace {

std::vector<ListedDisplay> listed(const model::Desktops& desktops) {
    return listing(desktops.displays, desktops.names, desktops.colours);
}

OrderedJson event(const char* name, const char* member, OrderedJson value) {
    OrderedJson line;
    line["event"] = name;
    line[member] = std::move(value);
    return line;
}

// The same displays with the same spaces in the same order; which one is current aside.
bool sameLayout(const std::vector<model::DisplayInfo>& a,
                const std::vector<model::DisplayInfo>& b) {
    // Given both ends, `std::equal` returns false for lists of different lengths instead of
    // reading past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const model::DisplayInfo& x, const model::DisplayInfo& y) {
                          return x.identifier == y.identifier && x.spaces == y.spaces;
                      });
}

// The pointer leads into `displays`, so it holds only while that vector lives unchanged; null when
// no display matches.
const model::DisplayInfo* displayNamed(const std::vector<model::DisplayInfo>& displays,
                                       const std::string& identifier) {
    auto found = std::find_if(
        displays.begin(), displays.end(),
        [&](const model::DisplayInfo& display) { return display.identifier == identifier; });
    return found == displays.end() ? nullptr : &*found;
}

OrderedJson currentSpaceJson(const ListedDisplay& display) {
    auto current = std::find_if(display.spaces.begin(), display.spaces.end(),
                                [](const ListedSpace& space) { return space.current; });
    // With no space marked current the value is a default one, so the event still has its "space"
    // member.
    return current == display.spaces.end() ? OrderedJson() : spaceJson(*current);
}

}  // namespace

OrderedJson snapshotEvent(const model::Desktops& desktops) {
    return event("snapshot", "displays", displaysJson(listed(desktops)));
}

std::vector<OrderedJson> changeEvents(const model::Desktops& before, const model::Desktops& after) {
    std::vector<OrderedJson> lines;
    if (before.names != after.names) lines.push_back(event("names", "names", after.names));
    if (before.colours != after.colours)
        lines.push_back(event("colours", "colours", after.colours));
    auto now = listed(after);
    if (!sameLayout(before.displays, after.displays))
        lines.push_back(event("displays", "displays", displaysJson(now)));
    for (std::size_t i = 0; i < after.displays.size(); ++i) {
        auto& display = after.displays[i];
        auto* earlier = displayNamed(before.displays, display.identifier);
        // A display that was not there before gets no "space" event: its new identifier has
        // already caused a "displays" event. Going from key A to key B with the same spaces gives
        // a "space" event and no "displays" event.
        if (!earlier || earlier->currentKey == display.currentKey) continue;
        auto line = event("space", "display", display.identifier);
        // `now[i]` must be the listing of `after.displays[i]`, so the listing has to keep the
        // displays' order and number.
        line["space"] = currentSpaceJson(now[i]);
        lines.push_back(std::move(line));
    }
    return lines;
}

OrderedJson missionControlEvent(bool open) {
    return event("mission-control", "open", open);
}

}  // namespace app
