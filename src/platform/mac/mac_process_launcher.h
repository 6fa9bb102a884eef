#pragma once

#include <memory>

#include "platform/process_launcher.h"

namespace mac {

// Starts programs with posix_spawn: the executable and its arguments as they are, never through
// a shell line built from them.
std::unique_ptr<platform::ProcessLauncher> makeProcessLauncher();

}  // namespace mac
