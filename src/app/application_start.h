#pragma once

#include "platform/host.h"

namespace app {

// Runs the menu-bar application until it ends, unless another instance already runs.
int startApplication(platform::Host& host);

}  // namespace app
