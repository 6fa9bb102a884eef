#pragma once

#include <string>
#include <vector>

#include "legacy/legacy.h"
#include "legacy/legacy_bar.h"
#include "platform/host.h"

namespace legacy {

// Whether Mission Control shows, as far as the legacy path can tell: the Dock owns an on-screen
// window in layer 18 (or, when the path is forced on a newer system, the slim-bar scan finds a
// bar). Keeps no state; an unreadable window list means closed.
bool legacyMissionControlOpen(platform::Host& host, const Legacy& legacy);

// "none" without bars, "full" when an item of the first bar is a thumbnail (taller than 44
// points), else "slim".
std::string barKind(const std::vector<LegacyBar>& bars);

// A reading has settled when it matches the one before: the same bars with the same number of
// items, each item within 1.5 points in left edge, top edge and height. Widths, bar frames and
// titles may differ. An empty reading never settles.
bool readingSettled(const std::vector<LegacyBar>& previous, const std::vector<LegacyBar>& bars);

}  // namespace legacy
