#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/menu.h"
#include "platform/x11/tray/menu_item_properties.h"
#include "platform/x11/tray/menu_properties.h"

namespace x11 {

// Where an item is: its index in each menu from the root's down.
using ItemPath = std::vector<std::size_t>;

// An item of the exported menu: the root (id 0) or an item of the program's menu.
struct MenuNode {
    std::int32_t id = 0;
    ItemPath path;
    MenuProperties properties;
    std::vector<MenuNode> children;

    // A rebuilt layout that equals the last one is no news to a panel: no new revision.
    bool operator==(const MenuNode&) const = default;

    // This node or the one below it with the id; null when there is none.
    const MenuNode* find(std::int32_t wanted) const;
};

// The program's menu as a dbusmenu tree. Ids count the items in order from the root's first,
// depth first, so the same menu always gets the same ids and a panel's ids stay good until the
// layout's revision changes.
MenuNode layoutMenu(const platform::Menu& menu, const DotIcon& dotIcon);

// The item at the path in the menu as it is now; null when the menu no longer has it.
const platform::MenuItem* itemAt(const platform::Menu& menu, const ItemPath& path);

}  // namespace x11
