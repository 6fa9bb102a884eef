// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.9), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/NSCell.h>

NS_ASSUME_NONNULL_BEGIN

@class NSImage, NSMenu;

@interface NSMenuItem : NSObject <NSCopying>
// Title and key equivalent must not be nil: pass @"" for none.
- (instancetype)initWithTitle:(NSString*)string
                       action:(nullable SEL)selector
                keyEquivalent:(NSString*)charCode;
+ (NSMenuItem*)separatorItem;
@property(copy) NSString* title;
@property(strong, nullable) NSMenu* submenu;
@property(weak, nullable) id target;
@property(strong, nullable) id representedObject;
// Off by default.
@property NSControlStateValue state;
@property(strong, nullable) NSImage* image;
@property(copy, nullable) NSAttributedString* attributedTitle;
@end

NS_ASSUME_NONNULL_END
