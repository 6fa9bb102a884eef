// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.16), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

@protocol NSAnimatablePropertyContainer
// A proxy whose property changes animate, as in [[window animator] setAlphaValue:0].
- (instancetype)animator API_AVAILABLE(macos(10.5));
@end

NS_ASSUME_NONNULL_END
