#pragma once

#include <vector>

#include "app/desktops_json.h"
#include "model/desktops.h"
#include "store/store.h"

namespace app {

// {"event": "snapshot", "displays": [...]}, the displays as --json gives them.
OrderedJson snapshotEvent(const model::Desktops& desktops);

// The lines that tell what changed from `before` to `after`, each with the new state of what
// changed, in this order: "names" and "colours" with the whole map when a map differs;
// "displays" when displays or their spaces were added, removed or rearranged; then a "space"
// line for every display, present before and after, whose current space is another one (null
// when it shows none). Empty when no line would show a difference.
std::vector<OrderedJson> changeEvents(const model::Desktops& before, const model::Desktops& after);

// {"event": "mission-control", "open": OPEN}.
OrderedJson missionControlEvent(bool open);

}  // namespace app
