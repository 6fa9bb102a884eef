// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
#pragma once

#include <dispatch/source.h>

#pragma clang assume_nonnull begin

// Outside macos-api.md: a source that fires while the descriptor (its handle) has data to read
// (https://developer.apple.com/documentation/dispatch/dispatch_source_type_read). Declared as the
// signal type is in source.h.
extern "C" const struct dispatch_source_type_s _dispatch_source_type_read
    API_AVAILABLE(macos(10.6));
#define DISPATCH_SOURCE_TYPE_READ (&_dispatch_source_type_read)

extern "C" {

// Outside macos-api.md: no handler of the source runs after this; one already running finishes
// (https://developer.apple.com/documentation/dispatch/dispatch_source_cancel).
void dispatch_source_cancel(dispatch_source_t source) API_AVAILABLE(macos(10.6));
// Outside macos-api.md: runs once the source is cancelled and no handler of it runs any more:
// where a descriptor it watches is closed
// (https://developer.apple.com/documentation/dispatch/dispatch_source_set_cancel_handler).
void dispatch_source_set_cancel_handler(dispatch_source_t source,
                                        dispatch_block_t _Nullable handler)
    API_AVAILABLE(macos(10.6));
}

#pragma clang assume_nonnull end
