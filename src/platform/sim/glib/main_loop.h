#pragma once

#include <glib.h>

#include <mutex>
#include <vector>

#include "platform/sim/glib_module.h"

namespace sim::glib {

// GMainLoop on the default main context, which the main thread runs. Timers and posted tasks
// are sources on that context, so they keep firing while a nested loop (a menu, a modal panel)
// runs.
class MainLoop {
  public:
    std::unique_ptr<ModuleTimer> addTimer(double interval, bool repeats, GlibModule::Task task);
    void post(GlibModule::Task task);
    void run();
    void runWhile(const bool& keepRunning);
    void stop(bool allLoops);

  private:
    std::mutex mutex_;
    std::vector<GMainLoop*> running_;  // innermost last
};

}  // namespace sim::glib
