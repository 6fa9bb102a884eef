// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: a font's ascender and descender, and the other system weights,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <AppKit/NSFont.h>

NS_ASSUME_NONNULL_BEGIN

// https://developer.apple.com/documentation/appkit/nsfont/weight/medium
APPKIT_EXTERN const NSFontWeight NSFontWeightMedium API_AVAILABLE(macos(10.11));
// https://developer.apple.com/documentation/appkit/nsfont/weight/bold
APPKIT_EXTERN const NSFontWeight NSFontWeightBold API_AVAILABLE(macos(10.11));

@interface NSFont (StandInMetrics)
// https://developer.apple.com/documentation/appkit/nsfont/ascender
@property(readonly) CGFloat ascender;
// Negative: below the baseline. https://developer.apple.com/documentation/appkit/nsfont/descender
@property(readonly) CGFloat descender;
@end

NS_ASSUME_NONNULL_END
