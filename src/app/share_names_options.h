#pragma once

#include <ostream>

#include "platform/host.h"
#include "store/store.h"

namespace app {

// --share-names-status: whether the window manager shows the program's names.
int printShareNamesStatus(platform::Host& host, std::ostream& out);

// --share-names-on and --share-names-off: the program's names written into the window
// manager's own list, or its own names put back.
int changeShareNames(platform::Host& host, store::Store& store, bool on, std::ostream& out);

}  // namespace app
