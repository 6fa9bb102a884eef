#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/text.h"

namespace platform {

struct MenuItem;

// What an item carries for its action: nothing, a string, or a list of strings.
using RepresentedObject = std::variant<std::monostate, std::string, std::vector<std::string>>;

// The action of an item, run with the chosen item; empty: the item has none.
using MenuAction = std::function<void(const MenuItem&)>;

// A menu is plain data the program builds afresh whenever it opens; the host shows it.
struct Menu {
    std::vector<MenuItem> items;
    // Called just before the menu opens (the menu delegate's "menu needs update").
    std::function<void(Menu&)> needsUpdate;
};

struct MenuItem {
    bool separator = false;
    std::string title;
    std::optional<AttributedString> attributedTitle;
    MenuAction action;
    bool targetsDelegate = false;  // false: the action goes to the application
    std::string keyEquivalent;
    bool enabled = true;
    bool stateOn = false;
    RepresentedObject representedObject;
    std::shared_ptr<Menu> submenu;

    static MenuItem separatorItem() {
        MenuItem item;
        item.separator = true;
        return item;
    }
};

}  // namespace platform
