#pragma once

#include <memory>

#include "platform/ui.h"

namespace mac {

// Windows, menus, alerts and modal loops on AppKit: the status item, windows and panels that show
// the program's views, text fields, system symbols, alerts, modal loops, pop-up menus, and URLs
// and files opened or shown by the shared workspace. Main thread only.
std::unique_ptr<platform::UI> makeUI();

}  // namespace mac
