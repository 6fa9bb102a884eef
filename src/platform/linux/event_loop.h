#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/event_loop.h"
#include "platform/linux/background_queue.h"
#include "platform/linux/glib_module.h"

namespace linuxhost {

// The program's event loop: the GLib module's main loop (loaded on first use) and a worker thread
// for the background queue. A stop takes effect at the loop's next turn, never at once, as the
// platform's may: what is already due runs first, so a program that counts on an immediate stop
// goes wrong here too.
class GlibEventLoop : public platform::EventLoop {
public:
    // Told the newest repeating timer still valid (null: none) whenever one is made or
    // invalidated, from the thread that did it, one call at a time: a host that shows its timer
    // (the simulated one's state file) follows it there.
    using RepeatingTimerWatch = std::function<void(const platform::Timer* newest)>;

    GlibEventLoop(std::function<GlibModule&()> module, RepeatingTimerWatch watch = {});
    ~GlibEventLoop() override;

    // The host's own hand-offs, untied: the host outlives them.
    std::shared_ptr<platform::Timer> repeating(double interval, double tolerance,
                                               Task task) override;
    std::shared_ptr<platform::Timer> once(double delay, Task task) override;
    void post(Task task) override;
    void background(Task task) override;
    void run() override;
    void stop() override;
    void onTerminationRequest(Task task) override;
    void onOutputClosed(Task task) override;

    // Ends every running loop, nested ones included, at once: for a terminating application.
    void stopAll();
    // A nested run for a modal panel or a tracking menu: timers and posted tasks keep running
    // until `keepRunning` turns false (in one of them) or a stop ends the loop.
    void runWhile(const bool& keepRunning);

private:
    class TimerBook;

    std::function<GlibModule&()> module_;
    std::shared_ptr<TimerBook> timers_;
    BackgroundQueue background_;
    // A running loop and whether a stop is on its way to it.
    struct Run {
        bool stopping = false;
    };
    // Runs `body` as the innermost loop.
    void running(const std::function<void()>& body);
    // Ends the innermost loop at the next turn, if a stop is still on its way to it then.
    void endAtNextTurn();

    std::vector<Run*> runs_;  // innermost last; main thread only
};

}  // namespace linuxhost
