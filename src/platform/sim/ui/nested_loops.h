#pragma once

#include <functional>
#include <vector>

#include "platform/linux/event_loop.h"

namespace sim {

// Loops that run inside the program's event loop while something waits for the user: modal
// panels and alerts, or a tracking menu. Each is a nested run of the event loop, so timers and
// posted tasks keep firing; the innermost one ends when the program ends it.
class NestedLoops {
public:
    explicit NestedLoops(linuxhost::GlibEventLoop& loop) : loop_(loop) {}

    // Starts a loop, lets `opened` act inside it (a scripted answer may end it at once), then
    // waits until it ends. Returns the code it was ended with; `unended` when every loop of the
    // process was stopped instead (the application quits).
    int run(const std::function<void()>& opened, int unended);
    // Ends the innermost loop with that code; nothing when none runs.
    void endInnermost(int code);

private:
    struct Session {
        bool running = true;
        int code = 0;
    };

    linuxhost::GlibEventLoop& loop_;
    std::vector<Session*> running_;  // innermost last
};

}  // namespace sim
