#pragma once

#include "platform/login_item.h"

namespace mac {

// The seam's login-item status for the `status` of `SMAppService mainAppService` (an
// `SMAppServiceStatus`). A status the system may add later counts as not registered: only an
// enabled item is on, and registering is what the program then offers.
platform::LoginItemStatus loginItemStatusOf(long smAppServiceStatus);

}  // namespace mac
