#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/value.h"
#include "platform/x11/ewmh/desktop_state.h"
#include "platform/x11/names/names_before_sharing.h"

namespace x11 {

// EWMH has no identifiers: a desktop is known by its position, so its key is its number, from 1.
std::string desktopKey(std::uint32_t index);

// The desktops as the window server lists a Mac's Spaces when every display shares them: one
// managed display, "Main", holding every desktop in order, and the current one. Absent while no
// window manager keeps desktops. Each desktop the window manager names carries its name as the
// title the window manager gives it: where the program shares its own names (`shared`, what
// the list held before), the name the window manager had before, not the program's.
std::optional<platform::Value> managedDisplaySpaces(const DesktopState& state,
                                                    const NamesBefore& shared);

}  // namespace x11
