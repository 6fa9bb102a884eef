/*
 * Builds the numbered tree a panel is sent and leads from a node back to the program's item.
 * layoutMenu walks the menu depth first, giving each node an id and a path. A panel's id resolves
 * through find to a node, whose path itemAt follows in the menu.
 */
#include "platform/x11/tray/menu_layout.h"

namespace x11 {

namespace {

void addItems(MenuNode& parent, const platform::Menu& menu, const DotIcon& dotIcon,
              std::int32_t& nextId) {
    for (std::size_t index = 0; index < menu.items.size(); ++index) {
        const auto& item = menu.items[index];
        MenuNode node;
        // Taken before the recursion, so a parent precedes its children: A holding B, then C, get
        // 1, 2 and 3.
        node.id = nextId++;
        node.path = parent.path;
        node.path.push_back(index);
        node.properties = itemProperties(item, dotIcon);
        if (item.submenu) addItems(node, *item.submenu, dotIcon, nextId);
        parent.children.push_back(std::move(node));
    }
}

}  // namespace

const MenuNode* MenuNode::find(std::int32_t wanted) const {
    if (id == wanted) return this;
    for (const auto& child : children) {
        if (const auto* found = child.find(wanted)) return found;
    }
    return nullptr;
}

MenuNode layoutMenu(const platform::Menu& menu, const DotIcon& dotIcon) {
    MenuNode root;
    root.properties = rootProperties();
    std::int32_t nextId = 1;
    addItems(root, menu, dotIcon, nextId);
    return root;
}

const platform::MenuItem* itemAt(const platform::Menu& menu, const ItemPath& path) {
    const platform::Menu* current = &menu;
    const platform::MenuItem* item = nullptr;
    for (auto index : path) {
        // Stops where the menu has shrunk or an item has lost its submenu.
        if (!current || index >= current->items.size()) return nullptr;
        item = &current->items[index];
        current = item->submenu.get();
    }
    return item;
}

}  // namespace x11
