// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
#pragma once

#include <dispatch/queue.h>

#pragma clang assume_nonnull begin

extern "C" {

// Outside macos-api.md: runs the block on the queue and returns once it has run; on a serial
// queue, after every block submitted before it. Never call it for the queue the caller runs on
// (https://developer.apple.com/documentation/dispatch/dispatch_sync).
void dispatch_sync(dispatch_queue_t queue, __attribute__((noescape)) dispatch_block_t block)
    API_AVAILABLE(macos(10.6));
}

#pragma clang assume_nonnull end
