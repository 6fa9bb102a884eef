#pragma once

#include <optional>
#include <string>
#include <vector>

#include "legacy/legacy_bar.h"
#include "platform/accessibility.h"
#include "platform/geometry.h"
#include "platform/host.h"

namespace legacy {

// Readers of the accessibility tree in which the Dock publishes Mission Control on a legacy
// system. Pure readings of the tree at the moment of the call: they keep nothing and may run on
// the background queue. Rectangles are in accessibility coordinates (origin top-left of the
// primary display, y down).

// The application element of the process that draws Mission Control: the Dock, or the
// WindowManager when the legacy path is `forced` on a newer system (`Legacy::forced`, read on
// the main thread and passed in). Absent when that process is not running.
std::optional<platform::AXElementRef> dockElement(platform::Host& host, bool forced);

// The top-level elements that hold Mission Control: those whose identifier begins with "mc",
// or, when there are none, every child that is not a list.
std::vector<platform::AXElementRef> missionControlRoots(platform::Accessibility& ax,
                                                        const platform::AXElementRef& dock);

// Appends every element with identifier `id` from `element` down to `depth` levels below it,
// depth first; the subtree of a match is not searched.
void axFind(platform::Accessibility& ax, const platform::AXElementRef& element,
            const std::string& id, int depth, std::vector<platform::AXElementRef>& into);

// The element's frame from its position and size; absent unless both read as the right kind
// of accessibility value.
std::optional<platform::Rect> axFrame(platform::Accessibility& ax,
                                      const platform::AXElementRef& element);

// One bar per spaces list of Mission Control, in the order found. Empty without the
// accessibility permission or without the process.
std::vector<LegacyBar> legacySpacesBars(platform::Host& host, bool forced);

}  // namespace legacy
