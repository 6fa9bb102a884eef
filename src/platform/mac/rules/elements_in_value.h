#pragma once

#include <vector>

#include "platform/value.h"

namespace mac {

// The accessibility elements an answer holds, at any depth of its arrays and dictionaries, in
// their order: the elements read through another one, which wait as long as it does.
std::vector<platform::AXElementRef> elementsIn(const platform::Value& answer);

}  // namespace mac
