#pragma once

#include <memory>

#include "platform/host.h"

namespace mac {

// The macOS host: every platform service on AppKit, Foundation, CoreGraphics, the accessibility
// service and ServiceManagement. Each service is made on first use, once, whichever thread asks
// first, so a command-line run never starts the parts it does not reach.
std::unique_ptr<platform::Host> makeHost();

}  // namespace mac
