/*
 * Offers the GLib event loop and session bus behind two C entry points. One makes a Module, which
 * forwards timers, tasks and loop control to its MainLoop and subscriptions to its SessionBus. The
 * other posts a single signal without needing a Module, through a separate bus object.
 */
#include <atomic>
#include <exception>
#include <memory>

#include "platform/sim/glib/main_loop.h"
#include "platform/sim/glib/session_bus.h"
#include "platform/sim/glib_module.h"

namespace sim::glib {

namespace {

class Module : public GlibModule {
public:
    std::unique_ptr<ModuleTimer> addTimer(double interval, bool repeats, Task task) override {
        return loop_.addTimer(interval, repeats, std::move(task));
    }
    void post(Task task) override { loop_.post(std::move(task)); }
    void run() override { loop_.run(); }
    void runWhile(const bool& keepRunning) override { loop_.runWhile(keepRunning); }
    void stop(bool allLoops) override { loop_.stop(allLoops); }
    void subscribeSignal(const std::string& name, Task handler) override {
        bus_.subscribe(name, std::move(handler));
    }

private:
    // Must stay declared before bus_, whose initializer calls loop_.liveness(); members are built
    // in declaration order.
    MainLoop loop_;
    SessionBus bus_{loop_.liveness()};
};

}  // namespace

}  // namespace sim::glib

extern "C" __attribute__((visibility("default"))) sim::GlibModule* korvel_sim_glib_make(
    int version) {
    // A caller built against another interface version gets null instead of an object whose
    // virtual functions may not match.
    if (version != sim::glibModuleVersion) return nullptr;
    return new sim::glib::Module();
}

extern "C" __attribute__((visibility("default"))) int korvel_sim_glib_post_signal(
    const char* notificationName, double boundSeconds) {
    // A C++ exception should not cross the C interface, so a standard one becomes the failure
    // result 0.
    try {
        // Never destroyed, like the module itself: GIO keeps the connection for the process.
        static auto* bus = new sim::glib::SessionBus(std::make_shared<std::atomic<bool>>(true));
        return bus->post(notificationName, boundSeconds) ? 1 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}
