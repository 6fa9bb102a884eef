/*
 * Sends and receives signals without arguments on the session bus. post waits up to a time limit
 * on a main context of its own, so it needs no running loop. subscribe and whenSubscribed return
 * without waiting: the first subscription starts an asynchronous connect, others queue in Shared
 * meanwhile, and connected later subscribes them and releases the waiting tasks after a round
 * trip. Handlers and waiting tasks check the liveness flag before they run, and Shared's mutex
 * guards the connection and the queues.
 */
#include "platform/linux/glib/session_bus.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace linuxhost::glib {

// Splits at the last dot: "org.example.App.changed" gives interface org.example.App, member
// changed and path /org/example/App. A name without a dot gives nullopt, and so does
// "app.changed", since an interface name needs at least two parts.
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
    // A reference that post takes over and releases; null when connecting failed.
    GDBusConnection* connection = nullptr;

    // Puts a counted share on the heap to travel through the void pointer. Each one must be
    // matched by exactly one take, which deletes it.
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
    step->connection = g_bus_get_finish(result, nullptr);
    // Set after a failure too, so the wait ends at once, with a null connection, instead of
    // running to the deadline.
    step->done = true;
}

void flushed(GObject* connection, GAsyncResult* result, gpointer data) {
    auto step = Step::take(data);
    g_dbus_connection_flush_finish(G_DBUS_CONNECTION(connection), result, nullptr);
    step->done = true;
}

// Has nothing to do: being dispatched is enough to make the blocking iteration in waitFor return.
gboolean wakeUp(gpointer) {
    return G_SOURCE_REMOVE;
}

// Runs `context` until the step is done or the deadline passed.
bool waitFor(GMainContext* context, const Step& step, gint64 deadline) {
    while (!step.done) {
        gint64 now = g_get_monotonic_time();
        if (now >= deadline) return false;
        // The iteration below blocks until some source is ready, so a timer for the remaining time
        // bounds it. With 400 microseconds left the division gives 0, which is raised to 1 ms so
        // the loop does not spin. The timer is made anew each round because the remaining time
        // shrinks.
        GSource* timeout =
            g_timeout_source_new(static_cast<guint>(std::max<gint64>(1, (deadline - now) / 1000)));
        g_source_set_callback(timeout, wakeUp, nullptr, nullptr);
        g_source_attach(timeout, context);
        g_main_context_iteration(context, TRUE);
        g_source_destroy(timeout);
        g_source_unref(timeout);
    }
    return true;
}

struct Handler {
    GlibModule::Task task;
    Liveness alive;
};

void deliver(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant*,
             gpointer data) {
    auto handler = static_cast<Handler*>(data);
    if (*handler->alive) handler->task();
}

// GDBus calls this once the subscription is gone and the handler is no longer needed, so nothing
// else may delete it.
void forgetHandler(gpointer data) {
    delete static_cast<Handler*>(data);
}

struct Subscription {
    SignalAddress address;
    GlibModule::Task handler;
};

// Tasks that wait for subscriptions to take effect.
struct Waiters {
    std::vector<GlibModule::Task> tasks;
    Liveness alive;

    void run() {
        if (*alive)
            for (auto& task : tasks) task();
    }
};

void roundTripDone(GObject* connection, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Waiters> waiters(static_cast<Waiters*>(data));
    // A failed call ends the wait too: the bus will not apply anything later.
    if (GVariant* reply =
            g_dbus_connection_call_finish(G_DBUS_CONNECTION(connection), result, nullptr))
        g_variant_unref(reply);
    waiters->run();
}

// The bus handles one connection's messages in order, so once it answers a call sent after the
// subscriptions' match rules, those rules are in force.
void afterRoundTrip(GDBusConnection* on, Waiters waiters) {
    // GetId changes nothing on the bus; only the moment its answer arrives matters.
    g_dbus_connection_call(on, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus", "GetId", nullptr, nullptr,
                           G_DBUS_CALL_FLAGS_NONE, -1, nullptr, roundTripDone,
                           new Waiters(std::move(waiters)));
}

gboolean runWaiters(gpointer data) {
    static_cast<Waiters*>(data)->run();
    return G_SOURCE_REMOVE;
}

void forgetWaiters(gpointer data) {
    delete static_cast<Waiters*>(data);
}

}  // namespace

// Kept apart from the bus object so that a connection arriving after the bus object is gone
// finds it closed instead of freed memory.
struct SessionBus::Shared {
    Liveness alive;
    std::mutex mutex;
    bool closed = false;
    GDBusConnection* connection = nullptr;
    // True from the start of g_bus_get until connected runs, so that a second subscribe does not
    // start another connect.
    bool connecting = false;
    // Subscriptions made before there was a connection; connected empties this.
    std::vector<Subscription> waiting;
    std::vector<GlibModule::Task> waitingForSubscriptions;
    // Kept so that the destructor can unsubscribe each one.
    std::vector<guint> subscribed;

    // The caller gets a reference of its own and must release it. That keeps the connection valid
    // even if the destructor drops the shared one in the meantime.
    GDBusConnection* currentConnection() {
        std::lock_guard lock(mutex);
        return connection ? G_DBUS_CONNECTION(g_object_ref(connection)) : nullptr;
    }

    void subscribeOn(GDBusConnection* on, Subscription subscription) {
        // A null sender accepts the signal from anyone on the bus. Only the handler is moved out
        // of the subscription, so the address strings stay valid during the call.
        guint id = g_dbus_connection_signal_subscribe(
            on, nullptr, subscription.address.interface.c_str(),
            subscription.address.member.c_str(), subscription.address.path.c_str(), nullptr,
            G_DBUS_SIGNAL_FLAGS_NONE, deliver, new Handler{std::move(subscription.handler), alive},
            forgetHandler);
        std::lock_guard lock(mutex);
        subscribed.push_back(id);
    }

    static void connected(GObject*, GAsyncResult* result, gpointer data) {
        auto held = static_cast<std::shared_ptr<Shared>*>(data);
        auto self = *held;
        delete held;
        GDBusConnection* made = g_bus_get_finish(result, nullptr);
        std::vector<Subscription> ready;
        Waiters waiters{{}, self->alive};
        {
            std::lock_guard lock(self->mutex);
            self->connecting = false;
            // Taken out under the lock but used after it is released: subscribeOn locks the same
            // non-recursive mutex, and a waiting task may itself call subscribe.
            ready.swap(self->waiting);
            waiters.tasks.swap(self->waitingForSubscriptions);
            // The bus object was destroyed while the connect was under way, so there is nobody to
            // subscribe for and only the new reference has to be released.
            if (made && self->closed) {
                g_object_unref(made);
                return;
            }
            // Shared keeps a reference of its own; the one in made is released at the end of this
            // function.
            if (made && !self->connection) self->connection = G_DBUS_CONNECTION(g_object_ref(made));
        }
        // Without a bus nothing will ever be subscribed, and waiting longer changes nothing.
        if (!made) return waiters.run();
        for (auto& subscription : ready) self->subscribeOn(made, std::move(subscription));
        // Must follow the subscriptions above, because the round trip only vouches for messages
        // sent before it.
        if (!waiters.tasks.empty()) afterRoundTrip(made, std::move(waiters));
        g_object_unref(made);
    }
};

SessionBus::SessionBus(Liveness liveness) : shared_(std::make_shared<Shared>()) {
    shared_->alive = std::move(liveness);
}

SessionBus::~SessionBus() {
    std::lock_guard lock(shared_->mutex);
    // Tells a connect still under way, which holds its own share of Shared, not to store a
    // connection or subscribe anything.
    shared_->closed = true;
    if (!shared_->connection) return;
    for (auto id : shared_->subscribed)
        g_dbus_connection_signal_unsubscribe(shared_->connection, id);
    g_object_unref(shared_->connection);
    shared_->connection = nullptr;
}

bool SessionBus::post(const std::string& notificationName, double boundSeconds) {
    auto address = signalAddress(notificationName);
    if (!address) return false;
    // In microseconds of the monotonic clock, so changes to the wall clock do not matter: a bound
    // of 0.5 adds 500000. Connecting and flushing share this one deadline.
    gint64 deadline = g_get_monotonic_time() + static_cast<gint64>(boundSeconds * 1e6);

    // A context of its own, so waiting never runs the program's timers or posted tasks.
    GMainContext* context = g_main_context_new();
    // GIO reports an asynchronous call to the thread-default context it was started under, so
    // without this push busReady and flushed would not arrive in the context that waitFor runs.
    g_main_context_push_thread_default(context);
    GCancellable* cancellable = g_cancellable_new();

    GDBusConnection* connection = shared_->currentConnection();
    if (!connection) {
        auto step = std::make_shared<Step>();
        g_bus_get(G_BUS_TYPE_SESSION, cancellable, busReady, Step::share(step));
        if (waitFor(context, *step, deadline)) connection = step->connection;
    }
    bool sent = false;
    if (connection) {
        // Emitting only queues the message, hence the flush that follows. The result is true only
        // if the signal was queued and the flush finished before the deadline.
        sent = g_dbus_connection_emit_signal(connection, nullptr, address->path.c_str(),
                                             address->interface.c_str(), address->member.c_str(),
                                             nullptr, nullptr);
        auto step = std::make_shared<Step>();
        g_dbus_connection_flush(connection, cancellable, flushed, Step::share(step));
        sent = waitFor(context, *step, deadline) && sent;
        g_object_unref(connection);
    }
    // Gives up a step that the deadline cut short; for finished steps it has no effect.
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
    if (auto connection = shared_->currentConnection()) {
        shared_->subscribeOn(connection, std::move(subscription));
        g_object_unref(connection);
        return;
    }
    std::lock_guard lock(shared_->mutex);
    shared_->waiting.push_back(std::move(subscription));
    // The connect under way will pick up this subscription from the queue as well.
    if (shared_->connecting) return;
    shared_->connecting = true;
    // Completes on the main context once the loop runs; the program never waits for the bus.
    g_bus_get(G_BUS_TYPE_SESSION, nullptr, Shared::connected, new std::shared_ptr<Shared>(shared_));
}

void SessionBus::whenSubscribed(GlibModule::Task task) {
    Waiters waiters{{std::move(task)}, shared_->alive};
    if (auto connection = shared_->currentConnection()) {
        afterRoundTrip(connection, std::move(waiters));
        g_object_unref(connection);
        return;
    }
    {
        std::lock_guard lock(shared_->mutex);
        // The task joins the queue that connected releases once the earlier subscriptions are
        // made, or at once if connecting fails.
        if (shared_->connecting) {
            shared_->waitingForSubscriptions.push_back(std::move(waiters.tasks.front()));
            return;
        }
    }
    // Nothing was subscribed: nothing to wait for, but the task still runs from the loop.
    g_idle_add_full(G_PRIORITY_DEFAULT, runWaiters, new Waiters(std::move(waiters)), forgetWaiters);
}

}  // namespace linuxhost::glib
