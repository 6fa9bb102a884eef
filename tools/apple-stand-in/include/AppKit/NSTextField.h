// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.19), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/NSControl.h>

NS_ASSUME_NONNULL_BEGIN

@protocol NSControlTextEditingDelegate <NSObject>
@optional
// On each edit; userInfo key @"NSFieldEditor".
- (void)controlTextDidChange:(NSNotification*)obj;
@end

@protocol NSTextFieldDelegate <NSControlTextEditingDelegate>
@end

@interface NSTextField : NSControl
// System font, no wrapping, not selectable.
+ (instancetype)labelWithString:(NSString*)stringValue API_AVAILABLE(macos(10.12));
// Single line, editable.
+ (instancetype)textFieldWithString:(NSString*)stringValue API_AVAILABLE(macos(10.12));
@end

NS_ASSUME_NONNULL_END
