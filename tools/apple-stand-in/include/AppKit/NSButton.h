// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.8, §3.21), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/NSControl.h>

NS_ASSUME_NONNULL_BEGIN

@class NSImage;

@interface NSButton : NSControl
+ (instancetype)buttonWithTitle:(NSString*)title
                         target:(nullable id)target
                         action:(nullable SEL)action API_AVAILABLE(macos(10.12));
@property(copy) NSString* title;
@property(copy) NSAttributedString* attributedTitle;
// A template image follows the menu bar's appearance.
@property(strong, nullable) NSImage* image;
@property NSCellImagePosition imagePosition;
// Named by the document (§3.21, the alert's suppression checkbox); attributes unconfirmed.
@property NSControlStateValue state;
@end

NS_ASSUME_NONNULL_END
