#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/x11/ewmh/connection.h"
#include "platform/x11/ewmh/desktop_state.h"

namespace x11test {

// Returns once the server has handled every request this client sent before, and has sent it
// every event they caused.
void roundTrip(x11::Connection& connection);

using DesktopCondition = std::function<bool(const x11::DesktopState&)>;

// Waits until the desktops read as `holds` asks, woken by the root's property changes alone:
// the state that held, or absent when the time ran out or the connection broke first. Adds
// property changes to what the connection hears of the root.
std::optional<x11::DesktopState> waitForDesktops(
    x11::Connection& connection, const DesktopCondition& holds,
    std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Asks for a desktop or a count the way a pager does and waits for the window manager to show
// it. A window manager may drop a request, as openbox does one made just as it became ready,
// so the request is made again every 100 ms, for 2 s at most. False when it never came.
bool switchDesktop(x11::Connection& connection, std::uint32_t index);
bool changeDesktopCount(x11::Connection& connection, std::uint32_t count);

}  // namespace x11test
