// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.22), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef NSString* NSDeviceDescriptionKey;

// Create the NSApplication first. Do not cache `screens` or `visibleFrame`.
@interface NSScreen : NSObject
// screens[0] is the screen with the menu bar, origin (0, 0).
@property(class, readonly, copy) NSArray<NSScreen*>* screens;
// The screen of the window receiving keyboard events: not necessarily the menu-bar screen.
@property(class, readonly, strong, nullable) NSScreen* mainScreen;
// Menu bar and Dock included.
@property(readonly) NSRect frame;
@property(readonly) NSRect visibleFrame;
@property(readonly) CGFloat backingScaleFactor;
// deviceDescription[@"NSScreenNumber"] is an NSNumber holding the CGDirectDisplayID.
@property(readonly, copy) NSDictionary<NSDeviceDescriptionKey, id>* deviceDescription;
@end

NS_ASSUME_NONNULL_END
