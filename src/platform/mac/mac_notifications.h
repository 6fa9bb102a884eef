#pragma once

#include <memory>

#include "platform/notifications.h"

namespace mac {

// The three centres the program listens to. Observers hear on the main thread and are removed
// with their centre.
//
// NSWorkspace's centre: active space did change, screens did sleep and did wake.
std::unique_ptr<platform::NotificationCenter> makeWorkspaceNotifications();
// The default centre: screen parameters did change.
std::unique_ptr<platform::NotificationCenter> makeApplicationNotifications();
// The distributed centre, between processes of the user. A post is delivered at once, also to
// an observer whose application is not active, which an accessory application seldom is.
std::unique_ptr<platform::NotificationCenter> makeDistributedNotifications();

}  // namespace mac
