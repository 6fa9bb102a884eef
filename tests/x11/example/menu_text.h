#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tray_reader.h"

namespace x11example {

// A menu item's label as a panel shows it: the access key's underscore hidden, a doubled one
// shown once.
std::string shownLabel(std::string_view label);

// The colour a dot icon shows, as #rrggbb, read at its centre from its PNG bytes: absent when
// the bytes are no PNG or the centre is transparent.
std::optional<std::string> dotColour(std::string_view png);

// The menu below `root` as a panel draws it, one line per item: indented by its depth, a check
// mark before a checked item, the colour of its dot, "(disabled)" after an item greyed out,
// and a rule for a separator, down to `levels` levels of submenus (an item whose submenu is not
// shown ends in "▸"). Hidden items are left out, as a panel leaves them.
std::string menuText(const x11test::MenuItem& root, int levels);

}  // namespace x11example
