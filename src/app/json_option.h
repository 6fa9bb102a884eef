#pragma once

#include <ostream>

#include "platform/host.h"
#include "store/store.h"

namespace app {

// --json: the listing of --list, with colours, as one pretty-printed JSON document
// {"displays": [...]}.
int printDesktopsJson(platform::Host& host, const store::Store& store, std::ostream& out);

}  // namespace app
