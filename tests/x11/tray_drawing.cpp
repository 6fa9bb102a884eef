/*
 * Reduces drawing an image to one colour that a test can read as text. rasteriseLastFill draws the
 * image into a LastFill, which remembers the latest fill and ignores strokes, text and transforms,
 * then wraps that colour in a SolidBitmap.
 */
#include "tray_drawing.h"

#include <cmath>
#include <cstdio>

namespace x11test {

namespace {

class LastFill : public platform::GraphicsContext {
public:
    // Empty until something is filled; each later fill replaces the one before.
    std::optional<platform::Colour> colour;

    bool isFlipped() const override { return flipped_; }
    void setFlipped(bool flipped) override { flipped_ = flipped; }
    void saveState() override {}
    void restoreState() override {}
    void translate(double, double) override {}
    void scale(double, double) override {}
    void fill(const platform::Path&, platform::Colour fillColour) override { colour = fillColour; }
    void stroke(const platform::Path&, platform::Colour) override {}
    void drawText(const platform::AttributedString&, platform::Rect,
                  platform::TextLayout) override {}
    void drawTextAt(const platform::AttributedString&, platform::Point) override {}
    platform::Colour labelColour() const override { return {}; }

private:
    bool flipped_ = false;
};

int byteOf(double component) {
    // Rounded, since a product just under a whole number would lose one if cut off: 0.2 gives 51,
    // hex 33.
    return static_cast<int>(std::lround(component * 255));
}

}  // namespace

std::optional<std::string> SolidBitmap::pngData() const {
    // "png #", six digits and the terminator take 12 bytes. Alpha is left out, so a transparent
    // black reads "png #000000".
    char text[16];
    std::snprintf(text, sizeof text, "png #%02x%02x%02x", byteOf(colour_.red),
                  byteOf(colour_.green), byteOf(colour_.blue));
    return text;
}

std::unique_ptr<platform::Bitmap> rasteriseLastFill(const platform::Image& image, int pixelSize) {
    LastFill context;
    image.draw(context, {0, 0, double(pixelSize), double(pixelSize)});
    return std::make_unique<SolidBitmap>(pixelSize,
                                         context.colour.value_or(platform::Colour{0, 0, 0, 0}));
}

}  // namespace x11test
