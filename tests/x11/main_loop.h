#pragma once

#include <chrono>
#include <functional>

namespace x11test {

// Turns the default GLib main context until `done` holds or `timeout` passes: whether it held.
// The timeout is a deadline for what should come, not a pause: the loop sleeps until a source
// wakes it.
bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

// Dispatches whatever is ready now, without waiting.
void runPending();

// The default main context would sleep with no timeout: no source is ready, and none asked to
// be woken after some time. What a loop that polls nothing looks like.
bool loopSleepsUntilWoken();

}  // namespace x11test
