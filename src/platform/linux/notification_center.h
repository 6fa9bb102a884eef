#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/notifications.h"

namespace linuxhost {

// A notification centre inside this process. Posting calls the observers of that name at once,
// in the order they were added; the host posts only on the main thread.
class LocalNotificationCenter : public platform::NotificationCenter {
public:
    void addObserver(const std::string& name, Handler handler) override;
    void post(const std::string& name) override;

private:
    std::mutex mutex_;
    std::map<std::string, std::vector<Handler>> observers_;
};

}  // namespace linuxhost
