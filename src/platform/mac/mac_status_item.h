#pragma once

#include <memory>

#include "platform/ui.h"

namespace mac {

// A variable-length item of the system status bar, removed from the bar when released. Main
// thread only.
std::unique_ptr<platform::StatusItem> makeStatusItem();

}  // namespace mac
