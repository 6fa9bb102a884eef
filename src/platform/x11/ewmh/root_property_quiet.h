#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <functional>

namespace x11 {

class Connection;

// For a process that watches nothing (the command line): waits, without the main loop, until
// nobody changed the root's `property` for `quiet`, and at most for `limit`. `changed` runs
// first, and again after every change seen; it may write the property, which counts as a
// change too. Any other event that arrives meanwhile is dropped. Returns at once when the
// connection is lost.
void awaitQuietRootProperty(Connection& connection, xcb_atom_t property,
                            std::chrono::milliseconds quiet, std::chrono::milliseconds limit,
                            const std::function<void()>& changed);

}  // namespace x11
