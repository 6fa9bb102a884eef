#pragma once

#include <gio/gio.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/linux/glib/main_loop.h"
#include "platform/linux/glib_module.h"

namespace linuxhost::glib {

// A distributed notification name as a D-Bus signal: "a.b.c.member" is the signal `member` of
// interface "a.b.c" on the object path "/a/b/c".
struct SignalAddress {
    std::string interface;
    std::string member;
    std::string path;
};
std::optional<SignalAddress> signalAddress(const std::string& notificationName);

// The session bus connection, made on first use. Handlers run only while `liveness` holds.
class SessionBus {
public:
    explicit SessionBus(Liveness liveness);
    ~SessionBus();

    bool post(const std::string& notificationName, double boundSeconds);
    // Subscribes from the main thread, so the handler runs there.
    void subscribe(const std::string& notificationName, GlibModule::Task handler);
    // Runs `task` on the main thread once the bus has applied every subscription made so far:
    // after one round trip to the bus, which handles a connection's messages in order.
    void whenSubscribed(GlibModule::Task task);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace linuxhost::glib
