/*
 * Builds the status menu from scratch whenever menuNeedsUpdate is called, and carries out several
 * of its choices. The desktops are refreshed first and the items are filled from them; rename and
 * colour items carry their space's key, so a later choice does not depend on positions in the
 * list. setColour takes key and colour back out of the chosen item, writes them to the store and
 * refreshes. The checkmarks are worked out during each build, so the toggles below only change the
 * setting behind them.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "menubar/palette.h"
#include "menubar/permission_prompts.h"
#include "menubar/status_menu.h"
#include "model/shared_names.h"

namespace menubar {
namespace {

using platform::MenuItem;
// What a chosen item runs: an action of the status menu, done only while the menu's owner lasts.
using Perform = std::function<void(const MenuItem&)>;

// The other item builders start from this one, so a default meant for every item belongs here.
MenuItem plainItem(std::string title) {
    MenuItem item;
    item.title = std::move(title);
    return item;
}

// Information lines and headings: shown, never chosen.
MenuItem disabledItem(std::string title) {
    auto item = plainItem(std::move(title));
    item.enabled = false;
    return item;
}

MenuItem delegateItem(std::string title, Perform perform) {
    auto item = plainItem(std::move(title));
    item.action = std::move(perform);
    item.targetsDelegate = true;
    return item;
}

// The key travels in the item, so a single `rename` action serves every space: it is handed the
// chosen item and can tell from it which space is meant.
MenuItem renameItem(std::string title, const std::string& key, const Perform& rename) {
    auto item = delegateItem(std::move(title), rename);
    item.representedObject = key;
    return item;
}

// Returns a copy. An entry that holds an empty string counts as found, so what empty means is left
// to the caller.
std::optional<std::string> lookUp(const store::Map& map, const std::string& key) {
    auto found = map.find(key);
    if (found == map.end()) return std::nullopt;
    return found->second;
}

// A desktop titled "Desktop 2" and named "Work" reads "Desktop 2:  Work"; a full-screen space
// titled "Editor" reads "Full screen (Editor)". An empty stored name adds nothing.
std::string spaceLabel(const model::Space& space, const store::Map& names) {
    std::string label = space.isDesktop ? space.title : "Full screen (" + space.title + ")";
    auto name = lookUp(names, space.key);
    if (name && !name->empty()) label += ":  " + *name;
    return label;
}

// "Rename…", then the palette under a "Color" heading, the stored colour (or grey) checked.
std::shared_ptr<platform::Menu> spaceSubmenu(const std::string& key, const std::string& colour,
                                             const Perform& rename, const Perform& setColour) {
    auto submenu = std::make_shared<platform::Menu>();
    submenu->items.push_back(renameItem("Rename\u2026", key, rename));
    submenu->items.push_back(MenuItem::separatorItem());
    submenu->items.push_back(disabledItem("Color"));
    for (auto& swatch : palette) {
        std::string label(swatch.label);
        auto item = delegateItem(label, setColour);
        // Key first, colour second: setColour reads the pair by position and ignores a list of any
        // other length.
        item.representedObject = std::vector<std::string>{key, std::string(swatch.id)};
        item.attributedTitle = dotTitle(label, swatch.id, platform::menuFont);
        // A stored identifier that is not in the palette leaves every swatch unchecked.
        item.stateOn = colour == swatch.id;
        submenu->items.push_back(std::move(item));
    }
    return submenu;
}

}  // namespace

void StatusMenu::menuNeedsUpdate(platform::Menu& menu) {
    // Comes before anything is read from the context, so that the permission check and the list
    // below work with refreshed state.
    context_.refresh();
    auto& items = menu.items;
    // The same menu object is filled again on every update; without this the old items would pile
    // up.
    items.clear();
    // The menu may outlive this object; its actions reach it only while it exists.
    auto action = [this](void (StatusMenu::*method)()) -> Perform {
        // Adapts a method without parameters to an item's action; the chosen item is dropped, as
        // these methods do not need it.
        return lifetime_.guard([this, method](const MenuItem&) { (this->*method)(); });
    };
    Perform rename = lifetime_.guard([this](const MenuItem& chosen) { renameFromMenu(chosen); });
    Perform setColourTo = lifetime_.guard([this](const MenuItem& chosen) { setColour(chosen); });

    if (legacyPermissionMissing(context_.legacyActive(), host_)) {
        items.push_back(disabledItem("Names cannot show in Mission Control yet"));
        items.push_back(delegateItem("Allow Quorvane Lisket in Accessibility\u2026",
                                     action(&StatusMenu::explainPermission)));
        items.push_back(MenuItem::separatorItem());
    }

    const auto& desktops = context_.desktops();
    // Without a current space the item and its separator are both left out, so no stray separator
    // appears above the list.
    if (auto current = model::currentSpace(desktops.displays)) {
        auto item = renameItem(
            current->isDesktop ? "Rename this desktop\u2026" : "Rename this full-screen app\u2026",
            current->key, rename);
        // Key equivalents are assigned as characters: g++ 12 in Release reports a false
        // -Wrestrict overlap when a string literal is assigned here.
        item.keyEquivalent = 'r';
        items.push_back(std::move(item));
        items.push_back(MenuItem::separatorItem());
    }

    items.push_back(disabledItem("Choose a desktop to rename or color"));
    for (auto& display : desktops.displays) {
        for (auto& space : display.spaces) {
            auto label = spaceLabel(space, desktops.names);
            auto colour = lookUp(desktops.colours, space.key);
            auto line = plainItem(label);
            // Compared with the display's own current space, so with several displays more than
            // one line can be checked.
            line.stateOn = space.key == display.currentKey;
            // The title gets the colour as it was looked up, absent or not, while the submenu gets
            // the default in its place, so that a space without a stored colour shows the default
            // swatch checked.
            line.attributedTitle = dotTitle(label, colour, platform::menuFont);
            line.submenu = spaceSubmenu(space.key, colour.value_or(std::string(defaultColourId)),
                                        rename, setColourTo);
            items.push_back(std::move(line));
        }
    }
    items.push_back(MenuItem::separatorItem());

    // Left out on the legacy path even when the permission is missing. As it is decided at each
    // build, the entry goes once the permission has been granted.
    if (host_.systemTraits().accessibilityPermissionApplies() &&
        !host_.accessibility().isProcessTrusted() && !context_.legacyActive()) {
        items.push_back(delegateItem("Allow names on the slim bar\u2026",
                                     action(&StatusMenu::askForAccessibility)));
    }
    auto showName = delegateItem("Show name in menu bar", action(&StatusMenu::toggleShowName));
    showName.stateOn = showNameInMenuBar();
    items.push_back(std::move(showName));
    auto login = delegateItem("Open at login", action(&StatusMenu::toggleLogin));
    // Any status but enabled shows as unchecked, and toggleLogin draws the same line: it registers
    // in all those cases.
    login.stateOn = host_.loginItem().status() == platform::LoginItem::enabled;
    items.push_back(std::move(login));
    if (host_.desktopNameSharing()) {
        auto share = delegateItem("Share names with the window manager",
                                  action(&StatusMenu::toggleSharingNames));
        share.stateOn = model::sharingNames(host_);
        items.push_back(std::move(share));
    }
    items.push_back(MenuItem::separatorItem());

    // The application's own quit: no target, so it goes to the application, not the delegate.
    auto quit = plainItem("Quit Quorvane Lisket");
    // Holds the host and not `this`, and so needs no lifetime guard: quitting works even after the
    // status menu object has gone, as long as the host still exists.
    quit.action = [&host = host_](const MenuItem&) { host.application().terminate(); };
    quit.keyEquivalent = 'q';
    items.push_back(std::move(quit));
}

void StatusMenu::setColour(const platform::MenuItem& item) {
    // get_if gives null when the item holds another type, such as the plain string of a rename
    // item, and the choice is then ignored.
    auto* pair = std::get_if<std::vector<std::string>>(&item.representedObject);
    if (!pair || pair->size() != 2) return;
    const std::string& key = (*pair)[0];
    const std::string& colour = (*pair)[1];
    // The refresh must follow the update; the other way round it would run before the new colour
    // is stored.
    store_.update(store_.colourURL(), [&](store::Map& map) { setColourEntry(map, key, colour); });
    context_.refresh();
}

// Desktops do not change here, so only the title is updated, after the new value is stored.
void StatusMenu::toggleShowName() {
    host_.defaults().set("showNameInMenuBar", !showNameInMenuBar());
    updateStatusTitle();
}

void StatusMenu::toggleSharingNames() {
    model::setSharingNames(host_, !model::sharingNames(host_), context_.desktops());
}

// The direction is chosen from the status at the moment of the click, not from the checkmark,
// which may be out of date. Registering and unregistering return a text on failure and nothing on
// success.
void StatusMenu::toggleLogin() {
    auto& loginItem = host_.loginItem();
    auto failure = loginItem.status() == platform::LoginItem::enabled ? loginItem.unregisterItem()
                                                                      : loginItem.registerItem();
    if (!failure) return;
    // Activated before the alert, because a menu-bar application is often not the active one and
    // its alert could open behind other windows.
    host_.application().activateIgnoringOtherApps();
    host_.ui().runAlert(platform::Alert{"Could not change the login setting", *failure, {}, {}});
}

}  // namespace menubar
