#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/geometry.h"
#include "platform/text.h"

namespace platform {

// The platform's standard menu font at its default size (`NSFont menuFontOfSize:` with 0): the
// regular system font at 14 points, as current macOS answers.
inline constexpr Font menuFont{14, FontWeight::regular};

enum class LineJoin { miter, round, bevel };

// A shape to fill or stroke, as the platform's bezier paths: straight segments, rounded
// rectangles and ovals, plus the line width and join that stroking uses.
class Path {
public:
    struct MoveTo {
        Point point;
    };
    struct LineTo {
        Point point;
    };
    struct Close {};
    struct RoundedRect {
        Rect rect;
        double xRadius;
        double yRadius;
    };
    // The ellipse inscribed in the rectangle.
    struct Oval {
        Rect rect;
    };
    using Element = std::variant<MoveTo, LineTo, Close, RoundedRect, Oval>;

    static Path roundedRect(Rect rect, double xRadius, double yRadius) {
        return Path(RoundedRect{rect, xRadius, yRadius});
    }
    static Path oval(Rect rect) { return Path(Oval{rect}); }
    // Move to the first point, a line to each following one, then close.
    static Path polygon(const std::vector<Point>& points) {
        Path path;
        for (auto& point : points) {
            if (path.elements_.empty()) {
                path.moveTo(point);
            } else {
                path.lineTo(point);
            }
        }
        path.close();
        return path;
    }

    Path() = default;

    void moveTo(Point point) { elements_.push_back(MoveTo{point}); }
    void lineTo(Point point) { elements_.push_back(LineTo{point}); }
    void close() { elements_.push_back(Close{}); }

    const std::vector<Element>& elements() const { return elements_; }

    double lineWidth = 1;
    LineJoin lineJoin = LineJoin::miter;

private:
    explicit Path(Element element) : elements_{std::move(element)} {}

    std::vector<Element> elements_;
};

enum class TextAlignment { left, centre, right };

// How text sits in a rectangle. Truncating the tail keeps every paragraph on one line and ends
// a line that does not fit with an ellipsis; otherwise lines wrap at word boundaries.
struct TextLayout {
    TextAlignment alignment = TextAlignment::left;
    bool truncatesTail = false;
};

// The ascender above and the descender below the baseline; the descender is negative.
struct FontMetrics {
    double ascender = 0;
    double descender = 0;
};

// Where drawing goes: a window's view or a bitmap. One unit is one point. An unflipped context
// has its origin at the bottom left and y growing upward, a flipped one the origin at the top
// left and y growing downward; text and images come out upright either way. Transforms,
// flippedness and nothing else are kept by saveState and restored by restoreState.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;

    virtual bool isFlipped() const = 0;
    // Declares which way y grows in the current drawing space. It does not move anything: a
    // caller turning the space upside down with translate and scale says so here.
    virtual void setFlipped(bool flipped) = 0;

    virtual void saveState() = 0;
    virtual void restoreState() = 0;
    virtual void translate(double dx, double dy) = 0;
    virtual void scale(double sx, double sy) = 0;

    virtual void fill(const Path& path, Colour colour) = 0;
    // With the path's line width and join.
    virtual void stroke(const Path& path, Colour colour) = 0;

    // Text with no font set is the system font at its standard size; with no foreground
    // colour, the label colour. A run's baseline offset raises it (lowers it when negative).
    // Lines are laid out from the rectangle's top edge and are not clipped to it.
    virtual void drawText(const AttributedString& text, Rect rect, TextLayout layout = {}) = 0;
    // One line per paragraph, its top-left corner at the point (bottom-left when unflipped),
    // without any width limit.
    virtual void drawTextAt(const AttributedString& text, Point origin) = 0;

    // The system label colour as this context's appearance shows it. The simulated host draws
    // in the light appearance only, where it is black.
    virtual Colour labelColour() const = 0;
};

// Something that can be drawn at a size in points.
class Image {
public:
    virtual ~Image() = default;

    // In points.
    virtual Size size() const = 0;
    // Scaled to fill the rectangle, upright in a flipped or unflipped context alike.
    virtual void draw(GraphicsContext& context, Rect rect) const = 0;

    // A template image is a mask: the system tints it to suit what it sits on.
    bool isTemplate() const { return template_; }
    void setTemplate(bool isTemplate) { template_ = isTemplate; }
    const std::string& accessibilityDescription() const { return accessibilityDescription_; }
    void setAccessibilityDescription(std::string text) {
        accessibilityDescription_ = std::move(text);
    }
    // The name the program knows the image by; a host may show it where it reports what it shows.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    bool template_ = false;
    std::string accessibilityDescription_;
    std::string name_;
};

// An image whose content a handler draws each time it is drawn, in a flipped space of the
// image's size; the image is scaled to the rectangle it is drawn in.
class DrawnImage : public Image {
public:
    using Handler = std::function<void(GraphicsContext&)>;

    DrawnImage(Size size, Handler handler) : size_(size), handler_(std::move(handler)) {}

    Size size() const override { return size_; }

    void draw(GraphicsContext& context, Rect rect) const override {
        if (size_.width <= 0 || size_.height <= 0 || rect.width <= 0 || rect.height <= 0) return;
        context.saveState();
        double sx = rect.width / size_.width;
        double sy = rect.height / size_.height;
        if (context.isFlipped()) {
            context.translate(rect.x, rect.y);
            context.scale(sx, sy);
        } else {
            context.translate(rect.x, rect.maxY());
            context.scale(sx, -sy);
            context.setFlipped(true);
        }
        handler_(context);
        context.restoreState();
    }

private:
    Size size_;
    Handler handler_;
};

// A raster of 8-bit RGBA pixels with a size in points, so a point can span several pixels.
class Bitmap : public Image {
public:
    virtual int pixelsWide() const = 0;
    virtual int pixelsHigh() const = 0;

    // Draws into the bitmap through an unflipped context whose space is the bitmap's size in
    // points. The context lives only for the call.
    virtual void render(const std::function<void(GraphicsContext&)>& drawing) = 0;

    // The pixel at column x and row y, counted from the top-left corner; components not
    // premultiplied. Outside the bitmap: transparent black.
    virtual Colour pixel(int x, int y) const = 0;

    // PNG file bytes; absent when encoding fails.
    virtual std::optional<std::string> pngData() const = 0;
};

// Drawing services: text measurement and images. Main thread only, as are the bitmaps, images
// and contexts they make.
class Drawing {
public:
    virtual ~Drawing() = default;

    // The size of the text laid out without a width limit, one line per paragraph; fonts and
    // defaults as GraphicsContext::drawText. Widths keep their fractions.
    virtual Size measure(const AttributedString& text) = 0;
    Size measure(const std::string& text, Font font) {
        return measure(AttributedString{{TextRun{text, font}}});
    }

    virtual FontMetrics metrics(Font font) = 0;

    // Transparent to begin with. Null when the sizes are not positive or the memory is not there.
    virtual std::unique_ptr<Bitmap> makeBitmap(int pixelsWide, int pixelsHigh, Size size) = 0;

    // The image in the file, sized in points by the resolution it records (72 pixels per inch
    // when it records none). Null when the file cannot be read as an image.
    virtual std::shared_ptr<Image> loadImage(const std::string& path) = 0;

    // The image drawn at its own size into the top-left corner of a new bitmap,
    // `pixelsPerPoint` pixels to the point; a fraction of a pixel at the right and bottom edges
    // is rounded up to a whole one.
    std::unique_ptr<Bitmap> rasterise(const Image& image, double pixelsPerPoint) {
        Size size = image.size();
        int wide = static_cast<int>(std::ceil(size.width * pixelsPerPoint));
        int high = static_cast<int>(std::ceil(size.height * pixelsPerPoint));
        Size bitmapSize{wide / pixelsPerPoint, high / pixelsPerPoint};
        auto bitmap = makeBitmap(wide, high, bitmapSize);
        if (bitmap) {
            bitmap->render([&](GraphicsContext& context) {
                image.draw(context, {0, bitmapSize.height - size.height, size.width, size.height});
            });
        }
        return bitmap;
    }
};

}  // namespace platform
