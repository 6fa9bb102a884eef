#pragma once

#include "platform/host.h"

namespace app {

// Runs the menu-bar application until it ends, unless another instance already runs. `trace`:
// the watch loop prints what it labels.
int startApplication(platform::Host& host, bool trace);

}  // namespace app
