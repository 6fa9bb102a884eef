// The macOS host's window server: CoreGraphics' window list and displays, and the private space
// calls found at run time.
#pragma once

#include <memory>

#include "platform/window_server.h"

namespace mac {

std::unique_ptr<platform::WindowServer> makeWindowServer();

}  // namespace mac
