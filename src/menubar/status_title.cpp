#include "app/app_delegate.h"
#include "menubar/permission_prompts.h"

namespace app {

namespace {

constexpr char showNameKey[] = "showNameInMenuBar";

constexpr char warningSymbol[] = "exclamationmark.triangle.fill";
constexpr char warningDescription[] = "Quorvane Lisket needs a permission";
constexpr char warningTitle[] = " Needs permission";

}  // namespace

void AppDelegate::updateStatusTitle() {
    if (!statusItem || !statusItem->hasButton()) return;
    statusItem->setImage(menuBarLogo_.image());
    statusItem->setImageLeading();

    // Only the legacy path cannot label Mission Control at all without the permission.
    if (menubar::legacyPermissionMissing(legacy_, host_)) {
        auto symbol = host_.ui().systemSymbolImage(warningSymbol, warningDescription);
        // A template follows the menu bar's appearance, as the logo does.
        if (symbol) symbol->setTemplate(true);
        statusItem->setImage(symbol);
        statusItem->setTitle(warningTitle);
        return;
    }

    auto space = showNameInMenuBar() ? currentSpace() : std::nullopt;
    if (!space) {
        statusItem->setTitle("");
        return;
    }
    auto named = names.find(space->key);
    bool hasName = named != names.end() && !named->second.empty();
    statusItem->setTitle(" " + (hasName ? named->second : space->title));
}

bool AppDelegate::showNameInMenuBar() const {
    return host_.defaults().storedBoolean(showNameKey).value_or(true);
}

}  // namespace app
