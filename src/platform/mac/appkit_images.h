// Images between the program and AppKit, for the adapters' Objective-C++ files.
#pragma once

#ifndef __OBJC__
#error "appkit_images.h is for the Objective-C++ (.mm) files of the macOS host"
#endif

#import <AppKit/AppKit.h>

#include <memory>

#include "platform/drawing.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

// An image AppKit made (a system symbol, a file's picture) as the program's.
std::shared_ptr<platform::Image> imageFromAppKit(NSImage* image);

// The image (not null) for AppKit to show (on the status button, in an image view), marked as a
// template
// and described as the program's image is. An image AppKit made is shown as it is; any other is
// drawn by its own draw each time AppKit draws it, at the size it reports. The program's image
// stays alive as long as AppKit keeps its own.
NSImage* nsImage(std::shared_ptr<const platform::Image> image);

// Draws the AppKit image scaled into the rectangle, upright.
void drawAppKitImage(platform::GraphicsContext& context, NSImage* image, platform::Rect rect);

}  // namespace mac

NS_ASSUME_NONNULL_END
