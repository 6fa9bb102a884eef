#include "app/unstarted_delegate.h"

namespace app {

platform::Menu filledMenu(AppDelegate& delegate) {
    platform::Menu menu;
    delegate.menuNeedsUpdate(menu);
    return menu;
}

}  // namespace app
