#pragma once

#include <ostream>

#include "app/options.h"
#include "app/startup.h"
#include "platform/host.h"
#include "store/store.h"

namespace app {

// --menu, --preview and the --show-… options: the one place they are routed to.
int runInterfaceOption(Option option, const Startup& startup, platform::Host& host,
                       store::Store& store, std::ostream& out);

}  // namespace app
