#pragma once

#include <ostream>

#include "platform/host.h"
#include "store/store.h"

namespace app {

// --list: every display's spaces with their stored names and keys.
int listDesktops(platform::Host& host, const store::Store& store, std::ostream& out);

}  // namespace app
