#pragma once

#include <memory>

#include "platform/event_loop.h"

namespace mac {

// The main thread's run loop as NSApplication runs it: timers on it in every mode, the main
// queue for tasks handed to the main thread, one serial queue of user-interactive quality for
// the background. Stopping ends NSApplication's innermost loop at its next turn.
std::unique_ptr<platform::EventLoop> makeEventLoop();

}  // namespace mac
