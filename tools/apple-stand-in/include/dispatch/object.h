// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §7.1, §7.3), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <os/availability.h>
#include <os/object.h>

#pragma clang assume_nonnull begin

OS_OBJECT_DECL_CLASS(dispatch_object);

typedef void (^dispatch_block_t)(void);

extern "C" {

// New sources start suspended and deliver nothing until resumed.
void dispatch_resume(dispatch_object_t object) API_AVAILABLE(macos(10.6));

// Named by the document (§7.1) as the calls that do not compile under ARC.
void dispatch_retain(dispatch_object_t object)
    __attribute__((unavailable("dispatch objects are retained and released by ARC")));
void dispatch_release(dispatch_object_t object)
    __attribute__((unavailable("dispatch objects are retained and released by ARC")));
}

#pragma clang assume_nonnull end
