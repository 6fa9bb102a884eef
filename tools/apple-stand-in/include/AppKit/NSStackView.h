// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.20), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/NSView.h>

NS_ASSUME_NONNULL_BEGIN

// Horizontal, Auto Layout, the views in the leading gravity area.
@interface NSStackView : NSView
+ (instancetype)stackViewWithViews:(NSArray<NSView*>*)views API_AVAILABLE(macos(10.9));
@end

NS_ASSUME_NONNULL_END
