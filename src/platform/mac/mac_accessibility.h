// The macOS host's accessibility service: HIServices' trust checks and attribute reads.
#pragma once

#include <memory>

#include "platform/accessibility.h"

namespace mac {

std::unique_ptr<platform::Accessibility> makeAccessibility();

}  // namespace mac
