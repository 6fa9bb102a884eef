/*
 * Sends and receives D-Bus signals without arguments on the session bus, deriving each signal's
 * address from a notification name. post() blocks its caller up to a deadline while it drives
 * asynchronous GIO calls on a private context. subscribe() does not wait: subscriptions queue in
 * waiting_ until connected() brings the connection, then go through subscribeOn(). That method
 * takes mutex_ itself, so its callers release the lock first.
 */
#include "platform/sim/glib/session_bus.h"

#include <algorithm>
#include <memory>

namespace sim::glib {

// Splits at the last dot: "org.demo.App.changed" gives interface "org.demo.App", member "changed"
// and path "/org/demo/App". A name without a dot, or with an invalid part, has no address.
std::optional<SignalAddress> signalAddress(const std::string& notificationName) {
    auto dot = notificationName.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    SignalAddress address{notificationName.substr(0, dot), notificationName.substr(dot + 1), "/"};
    if (!g_dbus_is_interface_name(address.interface.c_str()) ||
        !g_dbus_is_member_name(address.member.c_str()))
        return std::nullopt;
    for (char c : address.interface)
        address.path += c == '.' ? '/' : (g_ascii_isalnum(c) || c == '_' ? c : '_');
    return address;
}

namespace {

// One asynchronous step that a bounded wait watches. Shared with its callback, which may come
// after the waiter gave up.
struct Step {
    bool done = false;
    GDBusConnection* connection = nullptr;

    // Gives the C callback its own reference on the heap. Each share() needs exactly one take(),
    // which frees it.
    static gpointer share(const std::shared_ptr<Step>& step) {
        return new std::shared_ptr<Step>(step);
    }
    static std::shared_ptr<Step> take(gpointer data) {
        auto held = static_cast<std::shared_ptr<Step>*>(data);
        auto step = *held;
        delete held;
        return step;
    }
};

void busReady(GObject*, GAsyncResult* result, gpointer data) {
    auto step = Step::take(data);
    // On failure the connection stays null, but the step is still done, so the waiter stops at
    // once.
    step->connection = g_bus_get_finish(result, nullptr);
    step->done = true;
}

void flushed(GObject* connection, GAsyncResult* result, gpointer data) {
    auto step = Step::take(data);
    g_dbus_connection_flush_finish(G_DBUS_CONNECTION(connection), result, nullptr);
    step->done = true;
}

gboolean wakeUp(gpointer) {
    return G_SOURCE_REMOVE;
}

// Runs `context` until the step is done or the deadline passed.
bool waitFor(GMainContext* context, const Step& step, gint64 deadline) {
    // Checked again after every iteration, because one may have dispatched only the timeout or
    // some unrelated source.
    while (!step.done) {
        gint64 now = g_get_monotonic_time();
        if (now >= deadline) return false;
        // Bounds the blocking iteration below. Microseconds become whole milliseconds, at least 1:
        // with 2500 left the timer gets 2, with 400 left it gets 1 instead of 0.
        GSource* timeout =
            g_timeout_source_new(static_cast<guint>(std::max<gint64>(1, (deadline - now) / 1000)));
        g_source_set_callback(timeout, wakeUp, nullptr, nullptr);
        g_source_attach(timeout, context);
        g_main_context_iteration(context, TRUE);
        // Removed each turn, so that old timers do not pile up on the context.
        g_source_destroy(timeout);
        g_source_unref(timeout);
    }
    return true;
}

void deliver(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant*,
             gpointer handler) {
    (*static_cast<GlibModule::Task*>(handler))();
}

// GLib calls this once the subscription no longer needs its handler, which ends the ownership
// given in subscribeOn().
void forgetHandler(gpointer handler) {
    delete static_cast<GlibModule::Task*>(handler);
}

}  // namespace

SessionBus::~SessionBus() {
    if (!connection_) return;
    // The ids mean something only on this connection, so they are given back before its reference
    // is.
    for (auto id : subscribed_) g_dbus_connection_signal_unsubscribe(connection_, id);
    g_object_unref(connection_);
}

bool SessionBus::post(const std::string& notificationName, double boundSeconds) {
    auto address = signalAddress(notificationName);
    if (!address) return false;
    // Seconds become microseconds, so 0.5 adds 500000. The one deadline covers both connecting and
    // flushing.
    gint64 deadline = g_get_monotonic_time() + static_cast<gint64>(boundSeconds * 1e6);

    // A context of its own, so waiting never runs the program's timers or posted tasks.
    GMainContext* context = g_main_context_new();
    // GIO delivers an asynchronous result to the context that was the thread's default when the
    // call began, so this must come before the calls below; otherwise waitFor() would watch a
    // context where nothing arrives.
    g_main_context_push_thread_default(context);
    GCancellable* cancellable = g_cancellable_new();

    GDBusConnection* connection = nullptr;
    {
        std::lock_guard lock(mutex_);
        // The extra reference keeps the connection alive after the lock is released. A connection
        // from g_bus_get_finish() also comes with one, so the single unref below fits both cases.
        if (connection_) connection = G_DBUS_CONNECTION(g_object_ref(connection_));
    }
    if (!connection) {
        auto step = std::make_shared<Step>();
        g_bus_get(G_BUS_TYPE_SESSION, cancellable, busReady, Step::share(step));
        if (waitFor(context, *step, deadline)) connection = step->connection;
    }
    bool sent = false;
    if (connection) {
        sent = g_dbus_connection_emit_signal(connection, nullptr, address->path.c_str(),
                                             address->interface.c_str(), address->member.c_str(),
                                             nullptr, nullptr);
        auto step = std::make_shared<Step>();
        g_dbus_connection_flush(connection, cancellable, flushed, Step::share(step));
        // The wait stands first so that it happens even when emitting failed; the result is true
        // only if both worked out.
        sent = waitFor(context, *step, deadline) && sent;
        g_object_unref(connection);
    }
    g_cancellable_cancel(cancellable);
    g_object_unref(cancellable);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    return sent;
}

void SessionBus::subscribe(const std::string& notificationName, GlibModule::Task handler) {
    auto address = signalAddress(notificationName);
    if (!address) return;
    Subscription subscription{*address, std::move(handler)};
    std::unique_lock lock(mutex_);
    if (connection_) {
        auto connection = connection_;
        // subscribeOn() locks the same non-recursive mutex, so holding it here would deadlock.
        lock.unlock();
        subscribeOn(connection, std::move(subscription));
        return;
    }
    waiting_.push_back(std::move(subscription));
    // One connection attempt serves every subscription queued meanwhile.
    if (connecting_) return;
    connecting_ = true;
    // Completes on the main context once the loop runs; the program never waits for the bus.
    g_bus_get(G_BUS_TYPE_SESSION, nullptr, connected, this);
}

void SessionBus::connected(GObject*, GAsyncResult* result, gpointer data) {
    auto self = static_cast<SessionBus*>(data);
    GDBusConnection* connection = g_bus_get_finish(result, nullptr);
    std::vector<Subscription> waiting;
    {
        std::lock_guard lock(self->mutex_);
        // Cleared even when connecting failed, so that a later subscribe() can start another
        // attempt.
        self->connecting_ = false;
        waiting.swap(self->waiting_);
        if (!connection) return;
        // Takes a reference of its own, as the local one is dropped at the end.
        if (!self->connection_) self->connection_ = G_DBUS_CONNECTION(g_object_ref(connection));
    }
    for (auto& subscription : waiting) self->subscribeOn(connection, std::move(subscription));
    g_object_unref(connection);
}

void SessionBus::subscribeOn(GDBusConnection* connection, Subscription subscription) {
    // The null sender accepts the signal from any program on the bus. The handler moves to the
    // heap because it must live as long as the subscription.
    guint id = g_dbus_connection_signal_subscribe(
        connection, nullptr, subscription.address.interface.c_str(),
        subscription.address.member.c_str(), subscription.address.path.c_str(), nullptr,
        G_DBUS_SIGNAL_FLAGS_NONE, deliver, new GlibModule::Task(std::move(subscription.handler)),
        forgetHandler);
    std::lock_guard lock(mutex_);
    subscribed_.push_back(id);
}

}  // namespace sim::glib
