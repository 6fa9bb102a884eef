// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.7), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/NSStatusBar.h>
#include <AppKit/NSStatusBarButton.h>

NS_ASSUME_NONNULL_BEGIN

@class NSMenu;

typedef NS_OPTIONS(NSUInteger, NSStatusItemBehavior) {
    // A removal by the user sets `visible` to NO.
    NSStatusItemBehaviorRemovalAllowed = 1 << 1,
    // A removal by the user quits the application.
    NSStatusItemBehaviorTerminationOnRemoval = 1 << 2,
};

@interface NSStatusItem : NSObject
@property(readonly, weak, nullable) NSStatusBar* statusBar;
@property CGFloat length;
@property(strong, nullable) NSMenu* menu;
// Customise the item through its button (title, image, target, action).
@property(readonly, strong, nullable) NSStatusBarButton* button API_AVAILABLE(macos(10.10));
@property NSStatusItemBehavior behavior API_AVAILABLE(macos(10.12));
// KVO-observable. The getter is isVisible: [item isVisible], or item.visible.
@property(getter=isVisible) BOOL visible API_AVAILABLE(macos(10.12));
@end

NS_ASSUME_NONNULL_END
