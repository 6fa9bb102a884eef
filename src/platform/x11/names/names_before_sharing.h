#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/x11/ewmh/desktop_names.h"

namespace x11 {

// What the window manager's list held at a desktop's index before the program first wrote its
// own name there, and the name it wrote last.
struct NameBefore {
    // Absent when the list held no entry for the desktop.
    std::optional<std::string> before;
    std::string written;

    bool operator==(const NameBefore&) const = default;
};

// By desktop index, for each desktop whose name in the list is the program's.
using NamesBefore = std::map<std::uint32_t, NameBefore>;

struct SharedNames {
    std::vector<std::string> list;  // the _NET_DESKTOP_NAMES entries to hold
    NamesBefore remembered;         // what to remember from now on
};

// The list when the program shares `given` and shared what `remembered` says before.
// - A desktop named for the first time remembers its entry, and one renamed keeps what it
//   remembered: what comes back is always the window manager's own name.
// - A desktop no longer named (its name removed, the sharing switched off, the desktop gone)
//   gets its entry back, but only while the list still holds the name written: a window manager
//   that reset its list since, or a pager that renamed the desktop, has the last word there. An
//   entry that was absent comes back empty, and the empty entries this leaves at the end go:
//   an empty entry and a missing one both mean an unnamed desktop.
// - Every other entry stays, those past the desktop count included.
SharedNames shareNames(std::vector<std::string> present, const GivenNames& given,
                       NamesBefore remembered);

}  // namespace x11
