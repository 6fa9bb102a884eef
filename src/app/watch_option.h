#pragma once

#include <ostream>

#include "platform/host.h"
#include "store/store.h"

namespace app {

// --watch: one JSON line with every display's spaces, then one line for every change of the
// current spaces, the displays, the store files or Mission Control, each written out at once.
// Driven by notifications alone: while nothing changes it does nothing. Ends, with status 0,
// when interrupted or terminated and when the standard output loses its reader.
int watchDesktops(platform::Host& host, const store::Store& store, std::ostream& out);

}  // namespace app
