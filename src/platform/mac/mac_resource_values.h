#pragma once

#include <memory>

#include "platform/resource_values.h"

namespace mac {

// A file's URL resource values.
std::unique_ptr<platform::ResourceValues> makeResourceValues();

}  // namespace mac
