#pragma once

#include <memory>

#include "platform/login_item.h"

namespace mac {

// The main application's login item through ServiceManagement (macOS 13 and later).
std::unique_ptr<platform::LoginItem> makeLoginItem();

}  // namespace mac
