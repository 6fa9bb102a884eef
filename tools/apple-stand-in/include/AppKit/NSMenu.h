// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.10), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

@class NSMenuItem, NSView;

@interface NSMenu : NSObject
// YES when an item was chosen, NO when dismissed. Places the item's top left at `location` in
// the view's coordinates; with a nil view the location is on screen and the menu pops up
// detached from any window.
- (BOOL)popUpMenuPositioningItem:(nullable NSMenuItem*)item
                      atLocation:(NSPoint)location
                          inView:(nullable NSView*)view API_AVAILABLE(macos(10.6));
// Dismisses the menu and ends all tracking.
- (void)cancelTracking API_AVAILABLE(macos(10.5));
- (void)cancelTrackingWithoutAnimation API_AVAILABLE(macos(10.6));
@end

@protocol NSMenuDelegate <NSObject>
@optional
// When tracking starts, before display: rebuild the items here (validation runs afterwards).
- (void)menuNeedsUpdate:(NSMenu*)menu;
- (void)menuWillOpen:(NSMenu*)menu;
- (void)menuDidClose:(NSMenu*)menu;
@end

// Posted even when no action is sent.
APPKIT_EXTERN NSNotificationName const NSMenuDidEndTrackingNotification;

NS_ASSUME_NONNULL_END
