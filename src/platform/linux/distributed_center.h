#pragma once

#include <functional>
#include <mutex>

#include "platform/linux/glib_module.h"
#include "platform/notifications.h"

namespace linuxhost {

// The distributed notification centre on the D-Bus session bus. Without a session bus
// (DBUS_SESSION_BUS_ADDRESS unset or empty) nothing travels: posting returns at once, loads
// nothing and never starts a bus, and observers simply never hear anything. Posting goes
// through the module's C entry point only, so the command, which never exchanges C++ objects
// with a module, can post too.
class DistributedNotificationCenter : public platform::NotificationCenter {
public:
    explicit DistributedNotificationCenter(std::function<GlibModule&()> module)
        : module_(std::move(module)) {}

    void addObserver(const std::string& name, Handler handler) override;
    void post(const std::string& name) override;
    // With a bus: once the bus applies every subscription so far. Without: from the event loop.
    void whenListening(Handler task) override;

    // How long a post may wait for the bus.
    static constexpr double postBoundSeconds = 0.5;

private:
    std::function<GlibModule&()> module_;
    std::once_flag posterLoaded_;
    KorvelGlibPostSignal poster_ = nullptr;
};

bool hasSessionBus();

}  // namespace linuxhost
