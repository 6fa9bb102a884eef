#pragma once

#include <gio/gio.h>

#include <functional>
#include <string>

namespace x11 {

// Puts the tray item on the bus under a name of its own, `org.kde.StatusNotifierItem-<pid>-<n>`,
// and registers it with the StatusNotifierWatcher, the panel's side of the tray: at once when
// one is there, and again whenever one appears, since a watcher that restarts has forgotten its
// items. With no watcher, no panel shows the item; the log hears of that once. Main thread only.
class WatcherRegistration {
public:
    using Log = std::function<void(const std::string& line)>;

    // Export the item's objects first: the watcher reads them as soon as it hears the name. The
    // connection must outlive the registration.
    WatcherRegistration(GDBusConnection* bus, Log log);
    WatcherRegistration(const WatcherRegistration&) = delete;
    WatcherRegistration& operator=(const WatcherRegistration&) = delete;
    ~WatcherRegistration();

    const std::string& busName() const { return busName_; }

private:
    friend struct WatcherRegistrationCalls;

    GDBusConnection* bus_;
    Log log_;
    std::string busName_;
    // Ends the calls still on their way when the registration goes, so that none comes back
    // to it.
    GCancellable* cancellable_;
    guint ownership_ = 0;
    guint watch_ = 0;
    bool toldNoWatcher_ = false;
};

}  // namespace x11
