// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §7), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <dispatch/descriptor_sources.h>
#include <dispatch/dispatch_assert_queue.h>
#include <dispatch/dispatch_sync.h>
#include <dispatch/object.h>
#include <dispatch/queue.h>
#include <dispatch/source.h>
