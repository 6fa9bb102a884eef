/*
 * Creates the status item at construction; attachMenu() later gives it an empty menu whose update
 * callback passes through `lifetime_` to menuNeedsUpdate().
 */
#include "menubar/status_menu.h"

namespace menubar {

StatusMenu::StatusMenu(platform::Host& host, store::Store& store, MenuContext& context)
    : host_(host), store_(store), context_(context), statusItem_(host.ui().makeStatusItem()) {}

void StatusMenu::attachMenu() {
    auto menu = std::make_shared<platform::Menu>();
    menu->needsUpdate =
        lifetime_.guard([this](platform::Menu& opening) { menuNeedsUpdate(opening); });
    statusItem_->setMenu(menu);
}

}  // namespace menubar
