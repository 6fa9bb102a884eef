// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: images from files and representations, their size, drawing and description,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <AppKit/NSImage.h>
#include <AppKit/NSImageRep.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSImage (StandInFilesAndDrawing)
// nil when the file cannot be read as an image.
// https://developer.apple.com/documentation/appkit/nsimage/init(contentsoffile:)
- (nullable instancetype)initWithContentsOfFile:(NSString*)fileName;
// https://developer.apple.com/documentation/appkit/nsimage/init(size:)
- (instancetype)initWithSize:(NSSize)size;
// https://developer.apple.com/documentation/appkit/nsimage/addrepresentation(_:)
- (void)addRepresentation:(NSImageRep*)imageRep;
// In points. https://developer.apple.com/documentation/appkit/nsimage/size
@property NSSize size;
// The whole image scaled into the rectangle, upright in a flipped context.
// https://developer.apple.com/documentation/appkit/nsimage/draw(in:)
- (void)drawInRect:(NSRect)rect API_AVAILABLE(macos(10.9));
// https://developer.apple.com/documentation/appkit/nsimage/accessibilitydescription
@property(nullable, copy) NSString* accessibilityDescription API_AVAILABLE(macos(10.6));
@end

NS_ASSUME_NONNULL_END
