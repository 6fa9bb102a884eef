/*
 * Decides what the status item shows. The logo is set first; a missing permission on the legacy
 * path then puts the warning in its place and ends the update, otherwise the title becomes the
 * current space's name or nothing.
 */
#include "menubar/permission_prompts.h"
#include "menubar/status_menu.h"

namespace menubar {

namespace {

constexpr char showNameKey[] = "showNameInMenuBar";

constexpr char warningDescription[] = "Quorvane Lisket needs a permission";
constexpr char warningTitle[] = " Needs permission";

}  // namespace

void StatusMenu::updateStatusTitle() {
    if (!statusItem_ || !statusItem_->hasButton()) return;
    statusItem_->setImage(menuBarLogo_.image());
    statusItem_->setImageLeading();

    // Only the legacy path cannot label Mission Control at all without the permission.
    if (legacyPermissionMissing(context_.legacyActive(), host_)) {
        auto name = host_.systemTraits().warningSymbolName();
        auto symbol = name ? host_.ui().systemSymbolImage(*name, warningDescription) : nullptr;
        // A template follows the menu bar's appearance, as the logo does.
        if (symbol) symbol->setTemplate(true);
        statusItem_->setImage(symbol);
        statusItem_->setTitle(warningTitle);
        return;
    }

    const auto& desktops = context_.desktops();
    auto space = showNameInMenuBar() ? model::currentSpace(desktops.displays) : std::nullopt;
    if (!space) {
        // Clears whatever an earlier update left, such as the warning or a name.
        statusItem_->setTitle("");
        return;
    }
    // A stored name wins over the space's own title, and an empty one counts as none: a desktop
    // stored as "" still shows "Desktop 3".
    auto named = desktops.names.find(space->key);
    bool hasName = named != desktops.names.end() && !named->second.empty();
    statusItem_->setTitle(" " + (hasName ? named->second : space->title));
}

bool StatusMenu::showNameInMenuBar() const {
    // A setting never stored counts as on.
    return host_.defaults().storedBoolean(showNameKey).value_or(true);
}

}  // namespace menubar
