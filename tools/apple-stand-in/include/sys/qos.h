// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §7.1, §10), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <os/availability.h>

// This header's own spelling of availability, with the macOS part only.
#define __QOS_CLASS_AVAILABLE(platform) API_AVAILABLE(platform)

// Only the class the document uses; the type's definition is unconfirmed.
typedef unsigned int qos_class_t;
enum : qos_class_t { QOS_CLASS_USER_INTERACTIVE __QOS_CLASS_AVAILABLE(macos(10.10)) = 0x21 };
