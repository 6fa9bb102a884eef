#pragma once

#include <ostream>

#include "platform/host.h"
#include "store/store.h"

namespace app {

// --menu: the status menu as text, one line per item, each submenu's items indented under
// their parent.
int printMenu(platform::Host& host, store::Store& store, std::ostream& out);

}  // namespace app
