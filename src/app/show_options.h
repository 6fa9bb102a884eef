#pragma once

#include "platform/host.h"
#include "store/store.h"

namespace app {

// Each puts one piece of the interface on screen and takes it away after three seconds, unless
// the user ends it first.

// --show-permission: the accessibility permission explanation.
int showPermission(platform::Host& host, store::Store& store);
// --show-colour-menu: the first space's submenu, popped up. Status 1 when no item has one.
int showColourMenu(platform::Host& host, store::Store& store);
// --show-rename: the rename dialog for the first space. Status 1 when no item has a submenu.
int showRename(platform::Host& host, store::Store& store);

}  // namespace app
