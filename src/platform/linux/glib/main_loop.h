#pragma once

#include <glib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/linux/glib_module.h"

namespace linuxhost::glib {

// Whether the object that made a source still exists. The default main context outlives every
// host, so a source left behind must do nothing once its host is gone.
using Liveness = std::shared_ptr<std::atomic<bool>>;

// GMainLoop on the default main context, which the main thread runs. Timers and posted tasks
// are sources on that context, so they keep firing while a nested loop (a menu, a modal panel)
// runs.
class MainLoop {
public:
    MainLoop();
    ~MainLoop();

    std::unique_ptr<ModuleTimer> addTimer(double interval, bool repeats, GlibModule::Task task);
    void post(GlibModule::Task task);
    void run();
    void runWhile(const bool& keepRunning);
    void stop(bool allLoops);

    const Liveness& liveness() const { return alive_; }

private:
    Liveness alive_;
    std::mutex mutex_;
    std::vector<GMainLoop*> running_;  // innermost last
};

}  // namespace linuxhost::glib
