/*
 * Exports the two C entry points of the GLib module. One makes a Module, which hands loop calls to
 * its MainLoop and signal subscriptions to its SessionBus, and gives the loop's liveness flag to
 * the bus and to the watches it adds. The other posts a signal through a separate bus object that
 * lives as long as the process, so it needs no Module.
 */
#include <atomic>
#include <exception>
#include <memory>

#include "platform/linux/glib/main_loop.h"
#include "platform/linux/glib/session_bus.h"
#include "platform/linux/glib/unix_watches.h"
#include "platform/linux/glib_module.h"

namespace linuxhost::glib {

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
    void whenSubscribed(Task task) override { bus_.whenSubscribed(std::move(task)); }
    void watchSignal(int number, Task handler) override {
        addSignalWatch(number, std::move(handler), loop_.liveness());
    }
    void watchHangUp(int fileDescriptor, Task handler) override {
        addHangUpWatch(fileDescriptor, std::move(handler), loop_.liveness());
    }
    std::unique_ptr<ModuleTimer> watchFile(const std::string& path, Task onChange) override {
        return addFileWatch(path, std::move(onChange), loop_.liveness());
    }

private:
    MainLoop loop_;
    // Must stay declared after loop_, whose liveness flag it takes when constructed; it is also
    // destroyed first, before the loop clears that flag.
    SessionBus bus_{loop_.liveness()};
};

}  // namespace

}  // namespace linuxhost::glib

extern "C" __attribute__((visibility("default"))) linuxhost::GlibModule* korvel_glib_make(
    int version) {
    // Refused before an object exists, because the caller would use it through its own idea of the
    // GlibModule interface. On a match the caller owns the new object.
    if (version != linuxhost::glibModuleVersion) return nullptr;
    return new linuxhost::glib::Module();
}

extern "C" __attribute__((visibility("default"))) int korvel_glib_post_signal(
    const char* notificationName, double boundSeconds) {
    // A C caller cannot handle a C++ exception, so a standard one becomes 0, the same answer as
    // for a signal that was not sent.
    try {
        // Never destroyed, like the module itself: GIO keeps the connection for the process.
        static auto* bus =
            new linuxhost::glib::SessionBus(std::make_shared<std::atomic<bool>>(true));
        return bus->post(notificationName, boundSeconds) ? 1 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}
