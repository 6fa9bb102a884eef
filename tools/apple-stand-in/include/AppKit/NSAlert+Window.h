// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: an alert's window and its layout before it is shown, transcribed from
// Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <AppKit/NSAlert.h>
#include <AppKit/NSWindow.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSAlert (StandInWindow)
// The app-modal panel that shows the alert.
// https://developer.apple.com/documentation/appkit/nsalert/window
@property(readonly, strong) NSWindow* window;
// Lays the alert out at once rather than just before it is shown.
// https://developer.apple.com/documentation/appkit/nsalert/layout()
- (void)layout API_AVAILABLE(macos(10.5));
@end

NS_ASSUME_NONNULL_END
