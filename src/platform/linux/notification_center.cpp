/*
 * Keeps handlers by name and calls a copy of that name's list, so an observer added during a post
 * is first called by a later one. Posting an unobserved name does nothing.
 */
#include "platform/linux/notification_center.h"

namespace linuxhost {

void LocalNotificationCenter::addObserver(const std::string& name, Handler handler) {
    std::lock_guard lock(mutex_);
    observers_[name].push_back(std::move(handler));
}

void LocalNotificationCenter::post(const std::string& name) {
    std::vector<Handler> handlers;
    {
        // Observers may add observers; they run outside the lock.
        std::lock_guard lock(mutex_);
        auto it = observers_.find(name);
        if (it == observers_.end()) return;
        handlers = it->second;
    }
    for (auto& handler : handlers) handler();
}

}  // namespace linuxhost
