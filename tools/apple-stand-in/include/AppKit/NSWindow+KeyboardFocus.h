// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: where a window's keyboard focus starts, and moving it,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <AppKit/NSResponder.h>
#include <AppKit/NSView.h>
#include <AppKit/NSWindow.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSWindow (StandInKeyboardFocus)
// Made first responder when the window is first placed on screen; held weakly.
// https://developer.apple.com/documentation/appkit/nswindow/initialfirstresponder
@property(weak, nullable) NSView* initialFirstResponder;
// NO when the responder refuses; nil makes the window itself first responder.
// https://developer.apple.com/documentation/appkit/nswindow/makefirstresponder(_:)
- (BOOL)makeFirstResponder:(nullable NSResponder*)responder;
@end

NS_ASSUME_NONNULL_END
