#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_delegate.h"
#include "menubar/palette.h"
#include "menubar/permission_prompts.h"

namespace app {
namespace {

using platform::MenuItem;
// The menu may be shown after its delegate has gone; its actions then do nothing.
using WeakDelegate = std::weak_ptr<AppDelegate>;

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

MenuItem delegateItem(std::string title, std::string selector, WeakDelegate delegate,
                      void (AppDelegate::*method)(const MenuItem&)) {
    auto item = plainItem(std::move(title));
    item.action =
        platform::MenuAction{std::move(selector), [delegate, method](const MenuItem& chosen) {
                                 if (auto target = delegate.lock()) (target.get()->*method)(chosen);
                             }};
    item.targetsDelegate = true;
    return item;
}

MenuItem delegateItem(std::string title, std::string selector, WeakDelegate delegate,
                      void (AppDelegate::*method)()) {
    auto item = plainItem(std::move(title));
    item.action = platform::MenuAction{std::move(selector), [delegate, method](const MenuItem&) {
                                           if (auto target = delegate.lock())
                                               (target.get()->*method)();
                                       }};
    item.targetsDelegate = true;
    return item;
}

MenuItem renameItem(std::string title, const std::string& key, WeakDelegate delegate) {
    auto item = delegateItem(std::move(title), "renameFromMenu:", std::move(delegate),
                             &AppDelegate::renameFromMenu);
    item.representedObject = key;
    return item;
}

std::optional<std::string> lookUp(const store::Map& map, const std::string& key) {
    auto found = map.find(key);
    if (found == map.end()) return std::nullopt;
    return found->second;
}

std::string spaceLabel(const model::Space& space, const store::Map& names) {
    std::string label = space.isDesktop ? space.title : "Full screen (" + space.title + ")";
    auto name = lookUp(names, space.key);
    if (name && !name->empty()) label += ":  " + *name;
    return label;
}

// "Rename…", then the palette under a "Color" heading, the stored colour (or grey) checked.
std::shared_ptr<platform::Menu> spaceSubmenu(const std::string& key, const std::string& colour,
                                             const WeakDelegate& delegate) {
    auto submenu = std::make_shared<platform::Menu>();
    submenu->items.push_back(renameItem("Rename\u2026", key, delegate));
    submenu->items.push_back(MenuItem::separatorItem());
    submenu->items.push_back(disabledItem("Color"));
    for (auto& swatch : menubar::palette) {
        std::string label(swatch.label);
        auto item = delegateItem(label, "setColour:", delegate, &AppDelegate::setColour);
        item.representedObject = std::vector<std::string>{key, std::string(swatch.id)};
        item.attributedTitle = menubar::dotTitle(label, swatch.id, platform::menuFont);
        item.stateOn = colour == swatch.id;
        submenu->items.push_back(std::move(item));
    }
    return submenu;
}

}  // namespace

void AppDelegate::menuNeedsUpdate(platform::Menu& menu) {
    refresh();
    auto& items = menu.items;
    items.clear();
    auto self = weakSelf();

    if (menubar::legacyPermissionMissing(legacy_, host_)) {
        items.push_back(disabledItem("Names cannot show in Mission Control yet"));
        items.push_back(delegateItem("Allow Quorvane Lisket in Accessibility\u2026",
                                     "explainPermission", self, &AppDelegate::explainPermission));
        items.push_back(MenuItem::separatorItem());
    }

    if (auto current = currentSpace()) {
        auto rename = renameItem(
            current->isDesktop ? "Rename this desktop\u2026" : "Rename this full-screen app\u2026",
            current->key, self);
        // Key equivalents are assigned as characters: g++ 12 in Release reports a false
        // -Wrestrict overlap when a string literal is assigned here.
        rename.keyEquivalent = 'r';
        items.push_back(std::move(rename));
        items.push_back(MenuItem::separatorItem());
    }

    items.push_back(disabledItem("Choose a desktop to rename or color"));
    for (auto& display : displays) {
        for (auto& space : display.spaces) {
            auto label = spaceLabel(space, names);
            auto colour = lookUp(colours, space.key);
            auto line = plainItem(label);
            line.stateOn = space.key == display.currentKey;
            line.attributedTitle = menubar::dotTitle(label, colour, platform::menuFont);
            line.submenu = spaceSubmenu(
                space.key, colour.value_or(std::string(menubar::defaultColourId)), self);
            items.push_back(std::move(line));
        }
    }
    items.push_back(MenuItem::separatorItem());

    if (!host_.accessibility().isProcessTrusted() && !legacy_.active()) {
        items.push_back(delegateItem("Allow names on the slim bar\u2026", "askForAccessibility",
                                     self, &AppDelegate::askForAccessibility));
    }
    auto showName =
        delegateItem("Show name in menu bar", "toggleShowName", self, &AppDelegate::toggleShowName);
    showName.stateOn = showNameInMenuBar();
    items.push_back(std::move(showName));
    auto login = delegateItem("Open at login", "toggleLogin", self, &AppDelegate::toggleLogin);
    login.stateOn = host_.loginItem().status() == platform::LoginItem::enabled;
    items.push_back(std::move(login));
    items.push_back(MenuItem::separatorItem());

    // The application's own quit: no target, so it goes to the application, not the delegate.
    auto quit = plainItem("Quit Quorvane Lisket");
    quit.action = platform::MenuAction{
        "terminate:", [&host = host_](const MenuItem&) { host.application().terminate(); }};
    quit.keyEquivalent = 'q';
    items.push_back(std::move(quit));
}

void AppDelegate::setColour(const platform::MenuItem& item) {
    auto* pair = std::get_if<std::vector<std::string>>(&item.representedObject);
    if (!pair || pair->size() != 2) return;
    const std::string& key = (*pair)[0];
    const std::string& colour = (*pair)[1];
    store_.update(store_.colourURL(),
                  [&](store::Map& map) { menubar::setColourEntry(map, key, colour); });
    refresh();
}

void AppDelegate::toggleShowName() {
    host_.defaults().set("showNameInMenuBar", !showNameInMenuBar());
    updateStatusTitle();
}

void AppDelegate::toggleLogin() {
    auto& loginItem = host_.loginItem();
    auto failure = loginItem.status() == platform::LoginItem::enabled ? loginItem.unregisterItem()
                                                                      : loginItem.registerItem();
    if (!failure) return;
    host_.application().activateIgnoringOtherApps();
    host_.ui().runAlert(platform::Alert{"Could not change the login setting", *failure, {}, {}});
}

}  // namespace app
