#pragma once

#include <memory>

#include "platform/ui.h"

namespace mac {

// A window of the program's own: an NSWindow, or an NSPanel for a titled one, made and set up
// as the settings say (rules/window_style.h). Main thread only.
std::shared_ptr<platform::Window> makeWindow(const platform::Rect& contentRect,
                                             const platform::WindowSettings& settings);

// Runs the application's modal loop for one of those windows until stopModal or abortModal
// ends it (NSApplication runModalForWindow:); the abort response for any other window.
int runModal(platform::Window& window);

}  // namespace mac
