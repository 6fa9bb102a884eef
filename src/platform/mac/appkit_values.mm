#include "platform/mac/appkit_values.h"

#include "platform/mac/cf_values.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

NSFontWeight nsWeight(platform::FontWeight weight) {
    switch (weight) {
        case platform::FontWeight::regular:
            return NSFontWeightRegular;
        case platform::FontWeight::medium:
            return NSFontWeightMedium;
        case platform::FontWeight::semibold:
            return NSFontWeightSemibold;
        case platform::FontWeight::bold:
            return NSFontWeightBold;
    }
    return NSFontWeightRegular;
}

}  // namespace

NSString* nsString(const std::string& text) {
    NSString* decoded = [NSString stringWithUTF8String:text.c_str()];
    return decoded ? decoded : @"";
}

std::string utf8(NSString* text) {
    return stringOf((__bridge CFStringRef)text).value_or("");
}

NSPoint nsPoint(platform::Point point) {
    return {point.x, point.y};
}

NSSize nsSize(platform::Size size) {
    return {size.width, size.height};
}

NSRect nsRect(platform::Rect rect) {
    return {{rect.x, rect.y}, {rect.width, rect.height}};
}

platform::Point pointOf(NSPoint point) {
    return {point.x, point.y};
}

platform::Size sizeOf(NSSize size) {
    return {size.width, size.height};
}

platform::Rect rectOf(NSRect rect) {
    return {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
}

NSColor* nsColour(platform::Colour colour) {
    return [NSColor colorWithSRGBRed:colour.red
                               green:colour.green
                                blue:colour.blue
                               alpha:colour.alpha];
}

NSFont* nsFont(platform::Font font) {
    return [NSFont systemFontOfSize:font.pointSize weight:nsWeight(font.weight)];
}

NSTextAlignment nsAlignment(AppKitAlignment alignment) {
    switch (alignment) {
        case AppKitAlignment::left:
            return NSTextAlignmentLeft;
        case AppKitAlignment::center:
            return NSTextAlignmentCenter;
        case AppKitAlignment::right:
            return NSTextAlignmentRight;
    }
    return NSTextAlignmentLeft;
}

NSAttributedString* nsAttributedString(const platform::AttributedString& text,
                                       UnsetAttributes unset,
                                       NSParagraphStyle* _Nullable paragraph) {
    bool drawing = unset == UnsetAttributes::drawingDefaults;
    NSMutableAttributedString* joined = [[NSMutableAttributedString alloc] init];
    for (auto& run : text.runs) {
        NSMutableDictionary<NSAttributedStringKey, id>* attributes =
            [[NSMutableDictionary alloc] init];
        if (run.font) {
            attributes[NSFontAttributeName] = nsFont(*run.font);
        } else if (drawing) {
            // A size of 0 is the system font's standard size.
            attributes[NSFontAttributeName] = [NSFont systemFontOfSize:0
                                                                weight:NSFontWeightRegular];
        }
        if (run.foreground) {
            attributes[NSForegroundColorAttributeName] = nsColour(*run.foreground);
        } else if (drawing) {
            attributes[NSForegroundColorAttributeName] = NSColor.labelColor;
        }
        if (run.baselineOffset) attributes[NSBaselineOffsetAttributeName] = @(*run.baselineOffset);
        if (run.kerning) attributes[NSKernAttributeName] = @(*run.kerning);
        if (paragraph) attributes[NSParagraphStyleAttributeName] = paragraph;
        [joined appendAttributedString:[[NSAttributedString alloc] initWithString:nsString(run.text)
                                                                       attributes:attributes]];
    }
    return joined;
}

}  // namespace mac

NS_ASSUME_NONNULL_END
