// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: on a Mac, <stdio.h> also declares renamex_np, a rename that can refuse
// to replace what is at the destination (renamex_np(2) manual page of macOS,
// https://developer.apple.com/library/archive/documentation/System/Conceptual/ManPages_iPhoneOS/man2/rename.2.html).
// This header adds it to the C library's own <stdio.h>.
#pragma once

#include <StandIn/LinuxOnly.h>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-include-next"
#include_next <stdio.h>
#pragma clang diagnostic pop

// Fails with EEXIST when something is at the destination already; macOS 10.12+.
#define RENAME_EXCL 0x00000004

extern "C" int renamex_np(const char* from, const char* to, unsigned int flags);
