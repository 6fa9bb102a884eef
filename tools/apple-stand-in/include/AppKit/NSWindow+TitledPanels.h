// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: what a titled panel with its title bar hidden needs, and centring and visibility,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <AppKit/NSButton.h>
#include <AppKit/NSWindow.h>

NS_ASSUME_NONNULL_BEGIN

// https://developer.apple.com/documentation/appkit/nswindow/titlevisibility-swift.enum
typedef NS_ENUM(NSInteger, NSWindowTitleVisibility) {
    NSWindowTitleVisible = 0,
    NSWindowTitleHidden = 1,
} API_AVAILABLE(macos(10.10));

// https://developer.apple.com/documentation/appkit/nswindow/buttontype
typedef NS_ENUM(NSUInteger, NSWindowButton) {
    NSWindowCloseButton = 0,
    NSWindowMiniaturizeButton = 1,
    NSWindowZoomButton = 2,
};

@interface NSWindow (StandInTitledPanels)
// https://developer.apple.com/documentation/appkit/nswindow/titlevisibility-swift.property
@property NSWindowTitleVisibility titleVisibility API_AVAILABLE(macos(10.10));
// https://developer.apple.com/documentation/appkit/nswindow/titlebarappearstransparent
@property BOOL titlebarAppearsTransparent API_AVAILABLE(macos(10.10));
// nil for a window without that button.
// https://developer.apple.com/documentation/appkit/nswindow/standardwindowbutton(_:)
- (nullable NSButton*)standardWindowButton:(NSWindowButton)b;
// https://developer.apple.com/documentation/appkit/nswindow/center()
- (void)center;
// https://developer.apple.com/documentation/appkit/nswindow/isvisible
@property(readonly, getter=isVisible) BOOL visible;
@end

NS_ASSUME_NONNULL_END
