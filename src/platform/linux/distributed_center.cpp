/*
 * Carries named notifications over the D-Bus session bus through the glib module, looking at the
 * environment again on each call instead of remembering whether there is a bus.
 */
#include "platform/linux/distributed_center.h"

#include <cstdlib>

#include "platform/linux/module_loader.h"

namespace linuxhost {

bool hasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address && *address;
}

void DistributedNotificationCenter::addObserver(const std::string& name, Handler handler) {
    if (hasSessionBus()) module_().subscribeSignal(name, std::move(handler));
}

void DistributedNotificationCenter::whenListening(Handler task) {
    if (hasSessionBus())
        module_().whenSubscribed(std::move(task));
    else
        module_().post(std::move(task));
}

void DistributedNotificationCenter::post(const std::string& name) {
    if (!hasSessionBus()) return;
    // A load that returns null is not tried again, so later posts do nothing.
    std::call_once(posterLoaded_, [this] { poster_ = loadSignalPoster(); });
    if (poster_) poster_(name.c_str(), postBoundSeconds);
}

}  // namespace linuxhost
