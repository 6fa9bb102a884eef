// The macOS host's screens: AppKit's NSScreen list and the pointer's position.
#pragma once

#include <memory>

#include "platform/screens.h"

namespace mac {

// Needs the shared application to exist before its first call.
std::unique_ptr<platform::Screens> makeScreens();

}  // namespace mac
