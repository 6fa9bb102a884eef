#pragma once

#include <vector>

#include "app/desktops_json.h"
#include "model/space.h"
#include "store/store.h"

namespace app {

// Everything a watcher reports on, as last read: the displays and both store maps.
struct Desktops {
    std::vector<model::DisplayInfo> displays;
    store::Map names;
    store::Map colours;
};

// {"event": "snapshot", "displays": [...]}, the displays as --json gives them.
OrderedJson snapshotEvent(const Desktops& desktops);

// The lines that tell what changed from `before` to `after`, each with the new state of what
// changed, in this order: "names" and "colours" with the whole map when a map differs;
// "displays" when displays or their spaces were added, removed or rearranged; then a "space"
// line for every display, present before and after, whose current space is another one (null
// when it shows none). Empty when no line would show a difference.
std::vector<OrderedJson> changeEvents(const Desktops& before, const Desktops& after);

// {"event": "mission-control", "open": OPEN}.
OrderedJson missionControlEvent(bool open);

}  // namespace app
