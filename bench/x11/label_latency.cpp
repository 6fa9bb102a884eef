// How soon the tray's label follows a switch of desktops: from the moment this program's own X
// connection hears the root's _NET_CURRENT_DESKTOP change (the window manager's PropertyNotify)
// to the moment its bus connection receives the item's XAyatanaNewLabel with the new desktop's
// name. Both are stamped where they arrive (a thread reading the X connection, a filter on the
// bus connection's own thread), so neither waits for the other's dispatch. Target: under 50 ms
// each time. KORVEL_LATENCY_SWITCHES sets how many switches are timed (default 40).
#include <benchmark/benchmark.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/x11/ewmh/desktop_requests.h"
#include "root_waits.h"
#include "running_application.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double targetMilliseconds = 50;

int switchCount() {
    const char* text = std::getenv("KORVEL_LATENCY_SWITCHES");
    int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 40;
}

// The last time each side arrived, and with which label.
class Arrivals {
public:
    void currentDesktopChanged() {
        std::lock_guard lock(mutex_);
        property_ = Clock::now();
    }
    void labelChanged(std::string label) {
        std::lock_guard lock(mutex_);
        label_ = Clock::now();
        labelText_ = std::move(label);
    }
    void clear() {
        std::lock_guard lock(mutex_);
        property_.reset();
        label_.reset();
        labelText_.clear();
    }
    bool propertyCame() {
        std::lock_guard lock(mutex_);
        return property_.has_value();
    }
    // Milliseconds from the property's change to the label, once the label reads `name`.
    std::optional<double> latency(const std::string& name) {
        std::lock_guard lock(mutex_);
        if (!property_ || !label_ || labelText_ != name) return std::nullopt;
        return std::chrono::duration<double, std::milli>(*label_ - *property_).count();
    }

private:
    std::mutex mutex_;
    std::optional<Clock::time_point> property_;
    std::optional<Clock::time_point> label_;
    std::string labelText_;
};

// Hears the root's property changes on a connection of its own, in a thread of its own.
class RootListener {
public:
    RootListener(const x11test::DesktopSession& session, Arrivals& arrivals)
        : connection_(session.connect()), arrivals_(arrivals) {
        std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_->xcb(), connection_->root(), XCB_CW_EVENT_MASK,
                                     &mask);
        x11test::roundTrip(*connection_);
        thread_ = std::thread([this] { listen(); });
    }
    ~RootListener() {
        stop_ = true;
        thread_.join();
    }

private:
    void listen() {
        auto* xcb = connection_->xcb();
        xcb_atom_t current = connection_->ewmh()->_NET_CURRENT_DESKTOP;
        pollfd descriptor{xcb_get_file_descriptor(xcb), POLLIN, 0};
        while (!stop_ && !connection_->lost()) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(xcb)) {
                if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                    reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == current)
                    arrivals_.currentDesktopChanged();
                free(event);
            }
            poll(&descriptor, 1, 100);
        }
    }

    std::unique_ptr<x11::Connection> connection_;
    Arrivals& arrivals_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// Stamps each XAyatanaNewLabel as the bus connection's thread receives it.
GDBusMessage* stampLabel(GDBusConnection*, GDBusMessage* message, gboolean incoming,
                         gpointer arrivals) {
    if (incoming && g_dbus_message_get_message_type(message) == G_DBUS_MESSAGE_TYPE_SIGNAL &&
        g_strcmp0(g_dbus_message_get_member(message), "XAyatanaNewLabel") == 0) {
        GVariant* body = g_dbus_message_get_body(message);
        if (body && g_variant_is_of_type(body, G_VARIANT_TYPE("(ss)"))) {
            const gchar* label = nullptr;
            g_variant_get(body, "(&s&s)", &label, nullptr);
            static_cast<Arrivals*>(arrivals)->labelChanged(label);
        }
    }
    return message;
}

// Waits for `holds`, looking every millisecond: the stamps come from other threads.
bool waitUntil(const std::function<bool()>& holds, Clock::duration timeout) {
    auto deadline = Clock::now() + timeout;
    while (!holds()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void BM_X11TrayLabelAfterSwitch(benchmark::State& state) {
    x11test::DesktopSession session;
    const std::vector<std::string> names{"Mail", "Code"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (session.run({KORVEL_EXECUTABLE, "--set", std::to_string(i + 1), names[i]}) != 0)
            state.SkipWithError("naming the desktops failed");
    bench_x11::RunningApplication application(session);
    Arrivals arrivals;
    RootListener listener(session, arrivals);
    // The bus matches the item's signals to this connection only once it subscribes to them.
    x11test::SignalLog subscription(application.reader().bus(), application.item().busName,
                                    application.item().objectPath, "org.kde.StatusNotifierItem",
                                    "XAyatanaNewLabel");
    guint filter =
        g_dbus_connection_add_filter(application.reader().bus(), stampLabel, &arrivals, nullptr);
    auto pager = session.connect();
    std::vector<double> latencies;
    int missed = 0;
    for (auto _ : state) {
        for (int i = 0, count = switchCount(); i < count; ++i) {
            std::uint32_t index = (i + 1) % 2;
            arrivals.clear();
            // openbox drops a request now and then: ask again until the property changes.
            for (int attempt = 0; attempt < 10 && !arrivals.propertyCame(); ++attempt) {
                x11::requestCurrentDesktop(*pager, index);
                xcb_flush(pager->xcb());
                waitUntil([&] { return arrivals.propertyCame(); }, 200ms);
            }
            std::optional<double> latency;
            waitUntil([&] { return (latency = arrivals.latency(names[index])).has_value(); }, 2s);
            if (latency)
                latencies.push_back(*latency);
            else
                ++missed;
        }
    }
    g_dbus_connection_remove_filter(application.reader().bus(), filter);
    if (latencies.empty()) {
        state.SkipWithError("no label followed a switch");
        return;
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["max_ms"] = latencies.back();
    state.counters["target_ms"] = targetMilliseconds;
    state.counters["missed"] = missed;
    state.counters["target_met"] = missed == 0 && latencies.back() < targetMilliseconds ? 1 : 0;
}
BENCHMARK(BM_X11TrayLabelAfterSwitch)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
