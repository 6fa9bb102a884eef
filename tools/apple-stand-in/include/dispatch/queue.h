// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §7.1, §7.2), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <dispatch/object.h>
#include <stddef.h>
#include <sys/qos.h>

#pragma clang assume_nonnull begin

OS_OBJECT_DECL_SUBCLASS(dispatch_queue, dispatch_object);
OS_OBJECT_DECL_SUBCLASS(dispatch_queue_main, dispatch_queue);
OS_OBJECT_DECL_SUBCLASS(dispatch_queue_attr, dispatch_object);

typedef qos_class_t dispatch_qos_class_t;

#define DISPATCH_QUEUE_SERIAL NULL

extern "C" {

// Serial, bound to the main thread; its blocks run under NSApplication's run loop.
dispatch_queue_main_t dispatch_get_main_queue(void);

// macOS 10.6+. A serial queue runs one block at a time, in order, each seeing the writes of
// the ones before.
dispatch_queue_t dispatch_queue_create(const char* _Nullable label,
                                       dispatch_queue_attr_t _Nullable attr)
    OS_OBJECT_RETURNS_RETAINED API_AVAILABLE(macos(10.6));

// `relative_priority` is 0 or a small negative number; otherwise the result is NULL (the
// document's declaration leaves the result unmarked; its text says so). Not returns-retained:
// an attribute is not an object the caller owns.
dispatch_queue_attr_t _Nullable dispatch_queue_attr_make_with_qos_class(
    dispatch_queue_attr_t _Nullable attr, dispatch_qos_class_t qos_class,
    int relative_priority) API_AVAILABLE(macos(10.10));

// macOS 10.6+. Returns at once; the queue is kept until the block has run.
void dispatch_async(dispatch_queue_t queue, dispatch_block_t block) API_AVAILABLE(macos(10.6));
}

#pragma clang assume_nonnull end
