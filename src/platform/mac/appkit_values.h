// AppKit's values from the seam's and back, for the adapters' Objective-C++ files. The one
// header here that declares Objective-C types: the services' own headers stay plain C++.
#pragma once

#ifndef __OBJC__
#error "appkit_values.h is for the Objective-C++ (.mm) files of the macOS host"
#endif

#import <AppKit/AppKit.h>

#include <string>

#include "platform/drawing.h"
#include "platform/mac/rules/text_alignment.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

// Text that is not valid UTF-8 shows as nothing rather than failing, and so does a string that
// does not convert back.
NSString* nsString(const std::string& text);
std::string utf8(NSString* text);

NSPoint nsPoint(platform::Point point);
NSSize nsSize(platform::Size size);
NSRect nsRect(platform::Rect rect);
platform::Point pointOf(NSPoint point);
platform::Size sizeOf(NSSize size);
platform::Rect rectOf(NSRect rect);

NSColor* nsColour(platform::Colour colour);
NSFont* nsFont(platform::Font font);
NSTextAlignment nsAlignment(AppKitAlignment alignment);

// What a run's unset attributes become: whatever shows the text decides (a menu's font and
// colour), or the seam's drawing defaults (the system font at its standard size, the label
// colour).
enum class UnsetAttributes { shownDefaults, drawingDefaults };

NSAttributedString* nsAttributedString(const platform::AttributedString& text,
                                       UnsetAttributes unset,
                                       NSParagraphStyle* _Nullable paragraph = nil);

}  // namespace mac

NS_ASSUME_NONNULL_END
