// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: general paths and their line joins,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <AppKit/NSBezierPath.h>

NS_ASSUME_NONNULL_BEGIN

// https://developer.apple.com/documentation/appkit/nsbezierpath/linejoinstyle-swift.enum
typedef NS_ENUM(NSUInteger, NSLineJoinStyle) {
    NSLineJoinStyleMiter = 0,
    NSLineJoinStyleRound = 1,
    NSLineJoinStyleBevel = 2,
};

@interface NSBezierPath (StandInConstruction)
// https://developer.apple.com/documentation/appkit/nsbezierpath/init()
+ (NSBezierPath*)bezierPath;
// https://developer.apple.com/documentation/appkit/nsbezierpath/init(ovalin:)
+ (NSBezierPath*)bezierPathWithOvalInRect:(NSRect)rect;
// https://developer.apple.com/documentation/appkit/nsbezierpath/move(to:)
- (void)moveToPoint:(NSPoint)point;
// https://developer.apple.com/documentation/appkit/nsbezierpath/line(to:)
- (void)lineToPoint:(NSPoint)point;
// https://developer.apple.com/documentation/appkit/nsbezierpath/close()
- (void)closePath;
// https://developer.apple.com/documentation/appkit/nsbezierpath/append(_:)
- (void)appendBezierPath:(NSBezierPath*)path;
// https://developer.apple.com/documentation/appkit/nsbezierpath/linejoinstyle-swift.property
@property NSLineJoinStyle lineJoinStyle;
@end

NS_ASSUME_NONNULL_END
