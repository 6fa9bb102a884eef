// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: filling menus and enabling their items,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <AppKit/NSMenu.h>
#include <AppKit/NSMenuItem.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSMenu (StandInItems)
// https://developer.apple.com/documentation/appkit/nsmenu/init(title:)
- (instancetype)initWithTitle:(NSString*)title;
// https://developer.apple.com/documentation/appkit/nsmenu/additem(_:)
- (void)addItem:(NSMenuItem*)newItem;
// https://developer.apple.com/documentation/appkit/nsmenu/removeallitems()
- (void)removeAllItems API_AVAILABLE(macos(10.6));
// Weak: keep the delegate alive. https://developer.apple.com/documentation/appkit/nsmenu/delegate
@property(weak, nullable) id<NSMenuDelegate> delegate;
// YES by default, when items are enabled by validating their target and action and their own
// `enabled` is ignored. https://developer.apple.com/documentation/appkit/nsmenu/autoenablesitems
@property BOOL autoenablesItems;
@end

@interface NSMenuItem (StandInEnabling)
// https://developer.apple.com/documentation/appkit/nsmenuitem/isenabled
@property(getter=isEnabled) BOOL enabled;
// https://developer.apple.com/documentation/appkit/nsmenuitem/action
@property(nullable) SEL action;
@end

NS_ASSUME_NONNULL_END
