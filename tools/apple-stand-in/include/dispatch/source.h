// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §7.3), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <dispatch/queue.h>
#include <stdint.h>

#pragma clang assume_nonnull begin

OS_OBJECT_DECL_SUBCLASS(dispatch_source, dispatch_object);

// Outside macos-api.md, which names the type and DISPATCH_SOURCE_TYPE_SIGNAL without their
// definitions: an opaque descriptor, compared by address.
typedef const struct dispatch_source_type_s* dispatch_source_type_t;
extern "C" const struct dispatch_source_type_s _dispatch_source_type_signal
    API_AVAILABLE(macos(10.6));
#define DISPATCH_SOURCE_TYPE_SIGNAL (&_dispatch_source_type_signal)

extern "C" {

// A signal source only observes delivery: ignore the signal first (signal(SIGTERM, SIG_IGN)),
// or its default action still ends the process. Handlers run on `queue`, not in signal
// context. Keep a strong reference to the source; a handler capturing its own source needs
// cancelling or a __weak capture.
dispatch_source_t dispatch_source_create(dispatch_source_type_t type, uintptr_t handle,
                                         unsigned long mask, dispatch_queue_t _Nullable queue)
    OS_OBJECT_RETURNS_RETAINED API_AVAILABLE(macos(10.6));
void dispatch_source_set_event_handler(dispatch_source_t source,
                                       dispatch_block_t _Nullable handler)
    API_AVAILABLE(macos(10.6));
}

#pragma clang assume_nonnull end
