#include "platform/mac/mac_graphics_context.h"

#include <variant>
#include <vector>

#include "platform/mac/appkit_values.h"
#include "platform/mac/rules/text_layout.h"
#include "platform/mac/rules/top_down_space.h"

static_assert(mac::appkit::lineBreakByWordWrapping == NSLineBreakByWordWrapping);
static_assert(mac::appkit::lineBreakByTruncatingTail == NSLineBreakByTruncatingTail);
static_assert(mac::appkit::stringDrawingUsesLineFragmentOrigin ==
              NSStringDrawingUsesLineFragmentOrigin);
static_assert(mac::appkit::stringDrawingTruncatesLastVisibleLine ==
              NSStringDrawingTruncatesLastVisibleLine);

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

NSLineJoinStyle nsLineJoin(platform::LineJoin join) {
    switch (join) {
        case platform::LineJoin::miter:
            return NSLineJoinStyleMiter;
        case platform::LineJoin::round:
            return NSLineJoinStyleRound;
        case platform::LineJoin::bevel:
            return NSLineJoinStyleBevel;
    }
    return NSLineJoinStyleMiter;
}

NSBezierPath* nsPath(const platform::Path& path) {
    NSBezierPath* shape = [NSBezierPath bezierPath];
    for (auto& element : path.elements()) {
        if (auto* move = std::get_if<platform::Path::MoveTo>(&element)) {
            [shape moveToPoint:nsPoint(move->point)];
        } else if (auto* line = std::get_if<platform::Path::LineTo>(&element)) {
            [shape lineToPoint:nsPoint(line->point)];
        } else if (std::holds_alternative<platform::Path::Close>(element)) {
            [shape closePath];
        } else if (auto* rounded = std::get_if<platform::Path::RoundedRect>(&element)) {
            [shape appendBezierPath:[NSBezierPath bezierPathWithRoundedRect:nsRect(rounded->rect)
                                                                    xRadius:rounded->xRadius
                                                                    yRadius:rounded->yRadius]];
        } else if (auto* oval = std::get_if<platform::Path::Oval>(&element)) {
            [shape appendBezierPath:[NSBezierPath bezierPathWithOvalInRect:nsRect(oval->rect)]];
        }
    }
    shape.lineWidth = path.lineWidth;
    shape.lineJoinStyle = nsLineJoin(path.lineJoin);
    return shape;
}

NSParagraphStyle* nsParagraphStyle(const AppKitTextLayout& layout) {
    NSMutableParagraphStyle* style = [[NSMutableParagraphStyle alloc] init];
    style.alignment = nsAlignment(layout.alignment);
    style.lineBreakMode = static_cast<NSLineBreakMode>(layout.lineBreakMode);
    return style;
}

bool currentIsFlipped() {
    return NSGraphicsContext.currentContext.flipped == YES;
}

// Draws through whatever NSGraphicsContext is current. Saving the state saves the current
// context with it (AppKit keeps a stack of both), so a flip made by setting a flipped context
// over the same CoreGraphics context is undone by the restore that follows.
class AppKitContext : public platform::GraphicsContext {
public:
    AppKitContext() : flipped_(currentIsFlipped()) {}
    ~AppKitContext() override {
        while (!saved_.empty()) restoreState();
    }
    AppKitContext(const AppKitContext&) = delete;
    AppKitContext& operator=(const AppKitContext&) = delete;

    bool isFlipped() const override { return flipped_; }

    // AppKit draws text and images upright by the flippedness its context reports, so the
    // declaration goes to the context too.
    void setFlipped(bool flipped) override {
        flipped_ = flipped;
        NSGraphicsContext* current = NSGraphicsContext.currentContext;
        if (!current || currentIsFlipped() == flipped) return;
        NSGraphicsContext.currentContext =
            [NSGraphicsContext graphicsContextWithCGContext:current.CGContext flipped:flipped];
    }

    void saveState() override {
        [NSGraphicsContext saveGraphicsState];
        saved_.push_back(flipped_);
    }

    void restoreState() override {
        if (saved_.empty()) return;
        [NSGraphicsContext restoreGraphicsState];
        flipped_ = saved_.back();
        saved_.pop_back();
    }

    void translate(double dx, double dy) override {
        CGContextTranslateCTM(NSGraphicsContext.currentContext.CGContext, dx, dy);
    }

    void scale(double sx, double sy) override {
        CGContextScaleCTM(NSGraphicsContext.currentContext.CGContext, sx, sy);
    }

    void fill(const platform::Path& path, platform::Colour colour) override {
        [nsColour(colour) setFill];
        [nsPath(path) fill];
    }

    void stroke(const platform::Path& path, platform::Colour colour) override {
        [nsColour(colour) setStroke];
        [nsPath(path) stroke];
    }

    void drawText(const platform::AttributedString& text, platform::Rect rect,
                  platform::TextLayout layout) override {
        auto appKit = appKitTextLayoutOf(layout);
        NSAttributedString* shown =
            nsAttributedString(text, UnsetAttributes::drawingDefaults, nsParagraphStyle(appKit));
        drawTopDown(*this, rect, [&] {
            [shown drawWithRect:nsRect({0, 0, rect.width, rect.height})
                        options:static_cast<NSStringDrawingOptions>(appKit.drawingOptions)
                        context:nil];
        });
    }

    void drawTextAt(const platform::AttributedString& text, platform::Point origin) override {
        NSAttributedString* shown = nsAttributedString(text, UnsetAttributes::drawingDefaults);
        NSSize size = shown.size;
        drawTopDown(*this, {origin.x, origin.y, size.width, size.height}, [&] {
            [shown drawAtPoint:nsPoint({0, 0})];
        });
    }

    // As the appearance the context draws in shows it (a view's in drawRect:).
    platform::Colour labelColour() const override {
        NSColor* label = [NSColor.labelColor colorUsingColorSpace:NSColorSpace.sRGBColorSpace];
        if (!label) return {0, 0, 0, 1};
        CGFloat red = 0, green = 0, blue = 0, alpha = 1;
        [label getRed:&red green:&green blue:&blue alpha:&alpha];
        return {red, green, blue, alpha};
    }

private:
    bool flipped_;
    std::vector<bool> saved_;
};

}  // namespace

void drawInCurrentContext(const std::function<void(platform::GraphicsContext&)>& draw) {
    if (!NSGraphicsContext.currentContext) return;
    [NSGraphicsContext saveGraphicsState];
    {
        AppKitContext context;
        draw(context);
    }
    [NSGraphicsContext restoreGraphicsState];
}

}  // namespace mac

NS_ASSUME_NONNULL_END
