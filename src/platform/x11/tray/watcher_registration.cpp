/*
 * Owns a bus name for the tray item and announces it to the watcher. The steps are chained through
 * callbacks on the main loop: acquiring the name starts the watch, each appearance of the watcher
 * sends a registration call, and its reply ends in registered. All of them get the registration as
 * a raw pointer, so the destructor has to stop each one.
 */
#include "platform/x11/tray/watcher_registration.h"

#include <unistd.h>

#include <utility>

namespace x11 {

namespace {

constexpr char watcherName[] = "org.kde.StatusNotifierWatcher";
constexpr char watcherPath[] = "/StatusNotifierWatcher";

// Unique within the process: the n of the item's bus name.
int nextItemNumber() {
    static int items = 0;
    return ++items;
}

}  // namespace

struct WatcherRegistrationCalls {
    static WatcherRegistration& of(gpointer data) {
        return *static_cast<WatcherRegistration*>(data);
    }

    static void nameAcquired(GDBusConnection* bus, const char*, gpointer data) {
        auto& registration = of(data);
        // The name can be acquired more than once; a second watch would overwrite the first id,
        // which could then never be unwatched.
        if (registration.watch_) return;
        registration.watch_ =
            g_bus_watch_name_on_connection(bus, watcherName, G_BUS_NAME_WATCHER_FLAGS_NONE,
                                           watcherAppeared, watcherVanished, data, nullptr);
    }

    static void nameLost(GDBusConnection*, const char* name, gpointer data) {
        of(data).log_(std::string("The tray item could not keep its name ") + name +
                      " on the session bus: no panel can show it");
    }

    static void watcherAppeared(GDBusConnection* bus, const char*, const char* owner,
                                gpointer data) {
        auto& registration = of(data);
        // The call goes to the owner's unique name, so it reaches the very instance that appeared.
        // The reply is read only for success or failure.
        g_dbus_connection_call(bus, owner, watcherPath, watcherName, "RegisterStatusNotifierItem",
                               g_variant_new("(s)", registration.busName_.c_str()), nullptr,
                               G_DBUS_CALL_FLAGS_NONE, -1, registration.cancellable_, registered,
                               data);
    }

    static void watcherVanished(GDBusConnection*, const char*, gpointer data) {
        auto& registration = of(data);
        // The flag is never reset, so a watcher that comes and goes is reported only the first
        // time.
        if (registration.toldNoWatcher_) return;
        registration.toldNoWatcher_ = true;
        registration.log_(
            "No StatusNotifierWatcher on the session bus: no panel will show the tray item until "
            "one starts");
    }

    static void registered(GObject* bus, GAsyncResult* result, gpointer data) {
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, &error);
        if (reply) {
            g_variant_unref(reply);
            return;
        }
        // Cancelled: the registration is gone, and `data` with it.
        if (!g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
            of(data).log_(std::string("The panel's StatusNotifierWatcher refused the tray item: ") +
                          error->message);
        g_error_free(error);
    }
};

WatcherRegistration::WatcherRegistration(GDBusConnection* bus, Log log)
    : bus_(bus),
      log_(std::move(log)),
      busName_("org.kde.StatusNotifierItem-" + std::to_string(getpid()) + "-" +
               std::to_string(nextItemNumber())),
      cancellable_(g_cancellable_new()) {
    // Without queueing, a name already taken leads to nameLost at once instead of a silent wait.
    ownership_ = g_bus_own_name_on_connection(
        bus_, busName_.c_str(), G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE,
        WatcherRegistrationCalls::nameAcquired, WatcherRegistrationCalls::nameLost, this, nullptr);
}

WatcherRegistration::~WatcherRegistration() {
    // The pending calls hold their own references to the cancellable, so dropping ours below is
    // fine.
    g_cancellable_cancel(cancellable_);
    if (watch_) g_bus_unwatch_name(watch_);
    g_bus_unown_name(ownership_);
    g_object_unref(cancellable_);
}

}  // namespace x11
