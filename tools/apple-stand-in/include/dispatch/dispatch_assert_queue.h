// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
#pragma once

#include <dispatch/queue.h>

#pragma clang assume_nonnull begin

extern "C" {

// Outside macos-api.md: ends the process unless the caller runs on the queue; given the main
// queue, it also passes on the main thread outside any queue
// (https://developer.apple.com/documentation/dispatch/dispatch_assert_queue).
void dispatch_assert_queue(dispatch_queue_t queue) API_AVAILABLE(macos(10.12));
}

#pragma clang assume_nonnull end
