#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/menu.h"
#include "platform/x11/tray/menu_properties.h"

namespace x11 {

// The PNG bytes of a dot of the colour, as a menu item's icon; empty when none can be drawn.
using DotIcon = std::function<std::vector<std::uint8_t>(const platform::Colour& colour)>;

// What a panel shows of an item's title: the text, and the colour of the dot before it. The
// program marks a colour with an attributed title whose first run is a coloured dot glyph; a
// panel's menu cannot colour text, so the dot becomes the item's icon and the spaces that
// followed it go. Any other attributed title shows as its plain text.
struct ShownTitle {
    std::string text;
    std::optional<platform::Colour> dot;

    bool operator==(const ShownTitle&) const = default;
};
ShownTitle shownTitle(const platform::MenuItem& item);

// A label as dbusmenu reads it: a single underscore marks the access key and is hidden, so each
// of the title's own is doubled.
std::string escapedLabel(const std::string& text);

// The shortcut a panel shows beside the item for a key equivalent: the platform's Command is
// Control here, and an upper-case letter adds Shift as it does there. None for keys a panel
// cannot name (Return, Escape, anything but a letter or digit).
std::vector<std::vector<std::string>> shortcut(const std::string& keyEquivalent);

// The item's properties, non-default ones only. The seam's items carry an on state alone, which
// the platform shows as a check mark and the off state as nothing; so an item that is on is a
// checked check mark, and one that is off a plain item, as it looks there.
MenuProperties itemProperties(const platform::MenuItem& item, const DotIcon& dotIcon);

// The root's: it has children, whatever the menu holds.
MenuProperties rootProperties();

}  // namespace x11
