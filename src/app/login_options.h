#pragma once

#include <ostream>

#include "platform/login_item.h"

namespace app {

// --login-status
int printLoginStatus(platform::LoginItem& loginItem, std::ostream& out);
// --login-on and --login-off
int changeLoginItem(platform::LoginItem& loginItem, bool openAtLogin, std::ostream& out);

}  // namespace app
