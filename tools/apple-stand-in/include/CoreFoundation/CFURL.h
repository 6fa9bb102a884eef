// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: the URL and error types only, toll-free bridged with NSURL and NSError
// (https://developer.apple.com/documentation/corefoundation/cfurl,
// https://developer.apple.com/documentation/corefoundation/cferror), for the functions the host
// looks up at run time with dlsym.
#pragma once

#include <CoreFoundation/CFBase.h>

typedef const struct CF_BRIDGED_TYPE(NSURL) __CFURL* CFURLRef;
typedef struct CF_BRIDGED_TYPE(NSError) __CFError* CFErrorRef;
