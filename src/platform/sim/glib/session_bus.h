#pragma once

#include <gio/gio.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/glib_module.h"

namespace sim::glib {

// A distributed notification name as a D-Bus signal: "a.b.c.member" is the signal `member` of
// interface "a.b.c" on the object path "/a/b/c".
struct SignalAddress {
    std::string interface;
    std::string member;
    std::string path;
};
std::optional<SignalAddress> signalAddress(const std::string& notificationName);

// The session bus connection, made on first use.
class SessionBus {
  public:
    ~SessionBus();

    bool post(const std::string& notificationName, double boundSeconds);
    // Subscribes from the main thread, so the handler runs there.
    void subscribe(const std::string& notificationName, GlibModule::Task handler);

  private:
    struct Subscription {
        SignalAddress address;
        GlibModule::Task handler;
    };
    void subscribeOn(GDBusConnection* connection, Subscription subscription);
    static void connected(GObject*, GAsyncResult* result, gpointer self);

    std::mutex mutex_;
    GDBusConnection* connection_ = nullptr;
    bool connecting_ = false;
    std::vector<Subscription> waiting_;
    std::vector<guint> subscribed_;
};

}  // namespace sim::glib
