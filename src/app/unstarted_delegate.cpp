/*
 * Fills an empty menu through the delegate's own status-menu update.
 */
#include "app/unstarted_delegate.h"

namespace app {

platform::Menu filledMenu(AppDelegate& delegate) {
    platform::Menu menu;
    delegate.statusMenu().menuNeedsUpdate(menu);
    return menu;
}

}  // namespace app
