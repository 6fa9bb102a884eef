#pragma once

#include <memory>

#include "platform/defaults.h"

namespace mac {

// The application's standard NSUserDefaults. Values come to the program as they are stored;
// the seam's typed reads then convert them as NSUserDefaults' own do, text included.
std::unique_ptr<platform::UserDefaults> makeUserDefaults();

}  // namespace mac
