#pragma once

#include <memory>
#include <string>

#include "platform/drawing.h"

namespace sim {

// The system symbols this host can draw, as template images named after the symbol (so the
// state file shows the symbol's name). Null for any other name: the symbol cannot be loaded.
std::shared_ptr<platform::Image> systemSymbol(const std::string& name,
                                              const std::string& accessibilityDescription);

}  // namespace sim
