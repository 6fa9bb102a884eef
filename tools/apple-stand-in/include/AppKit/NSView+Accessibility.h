// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: what a custom view offers assistive technology (Apple declares these in
// the NSAccessibility protocol, which NSView adopts), transcribed from Apple's documentation
// pages named below, to be confirmed on a Mac.
#pragma once

#include <AppKit/NSView.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSView (StandInAccessibility)
// https://developer.apple.com/documentation/appkit/nsaccessibilityprotocol/isaccessibilityelement()
@property(getter=isAccessibilityElement) BOOL accessibilityElement API_AVAILABLE(macos(10.10));
// https://developer.apple.com/documentation/appkit/nsaccessibilityprotocol/accessibilityvalue()
@property(nullable, strong) id accessibilityValue API_AVAILABLE(macos(10.10));
@end

NS_ASSUME_NONNULL_END
