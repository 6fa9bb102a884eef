// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: what labels, text fields and buttons show,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <AppKit/NSButton.h>
#include <AppKit/NSFont.h>
#include <AppKit/NSImageView.h>
#include <AppKit/NSText.h>
#include <AppKit/NSTextField.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSControl (StandInText)
// https://developer.apple.com/documentation/appkit/nscontrol/font
@property(strong, nullable) NSFont* font;
// https://developer.apple.com/documentation/appkit/nscontrol/alignment
@property NSTextAlignment alignment;
@end

@interface NSTextField (StandInLabels)
// Wraps, not selectable. https://developer.apple.com/documentation/appkit/nstextfield/init(wrappinglabelwithstring:)
+ (instancetype)wrappingLabelWithString:(NSString*)stringValue API_AVAILABLE(macos(10.12));
// https://developer.apple.com/documentation/appkit/nstextfield/placeholderstring
@property(copy, nullable) NSString* placeholderString API_AVAILABLE(macos(10.10));
// https://developer.apple.com/documentation/appkit/nstextfield/preferredmaxlayoutwidth
@property CGFloat preferredMaxLayoutWidth API_AVAILABLE(macos(10.8));
@end

@interface NSButton (StandInKeys)
// "\r" makes the default button. https://developer.apple.com/documentation/appkit/nsbutton/keyequivalent
@property(copy) NSString* keyEquivalent;
@end

NS_ASSUME_NONNULL_END
