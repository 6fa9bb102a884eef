// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §0.1, §10), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreFoundation/CFBase.h>
#include <mach/boolean.h>
#include <stdbool.h>
#include <stdint.h>

#define CG_EXTERN extern

// CoreGraphics' spelling of availability: the first macOS version (Apple's adds iOS's).
#define CG_AVAILABLE_STARTING(macos_version) API_AVAILABLE(macos(macos_version))

#if defined(__LP64__) && __LP64__
typedef double CGFloat;
#define CGFLOAT_IS_DOUBLE 1
#else
#error "the stand-in describes 64-bit Macs only"
#endif
