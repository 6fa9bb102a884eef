// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.11), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/NSWindow.h>

NS_ASSUME_NONNULL_BEGIN

// NSWindow's initializer; releasedWhenClosed defaults to NO and hidesOnDeactivate to YES.
@interface NSPanel : NSWindow
@end

NS_ASSUME_NONNULL_END
