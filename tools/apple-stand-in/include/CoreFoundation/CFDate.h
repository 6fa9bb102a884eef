// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §6.6), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreFoundation/CFBase.h>

// Outside macos-api.md, which uses both names (§6.6) without defining them: seconds.
typedef double CFTimeInterval;
typedef CFTimeInterval CFAbsoluteTime;
