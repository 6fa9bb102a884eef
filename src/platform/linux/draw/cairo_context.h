#pragma once

#include <cairo.h>

#include <vector>

#include "platform/drawing.h"
#include "platform/linux/draw/text_system.h"

namespace linuxhost::draw {

// A graphics context drawing through a Cairo context, whose user space is the context's space
// in points. Cairo's own y grows downward; an unflipped context is one whose caller set up a
// y-up transformation, so text and images are turned upright again when drawn into it.
class CairoContext : public platform::GraphicsContext {
public:
    CairoContext(cairo_t* cairo, bool flipped, TextSystem& text);

    bool isFlipped() const override { return flipped_; }
    void setFlipped(bool flipped) override { flipped_ = flipped; }

    void saveState() override;
    void restoreState() override;
    void translate(double dx, double dy) override;
    void scale(double sx, double sy) override;

    void fill(const platform::Path& path, platform::Colour colour) override;
    void stroke(const platform::Path& path, platform::Colour colour) override;

    void drawText(const platform::AttributedString& text, platform::Rect rect,
                  platform::TextLayout layout) override;
    void drawTextAt(const platform::AttributedString& text, platform::Point origin) override;

    platform::Colour labelColour() const override { return {0, 0, 0, 1}; }

    // The pixels of an image surface, scaled to fill the rectangle, upright.
    void drawSurface(cairo_surface_t* surface, platform::Rect rect);

private:
    // Moves the origin to the rectangle's top-left corner with y growing downward.
    void enterTopDownSpace(platform::Rect rect);
    void setPath(const platform::Path& path);
    void setColour(platform::Colour colour);
    void showLayout(PangoLayout* layout, platform::Rect rect);

    cairo_t* cairo_;
    bool flipped_;
    std::vector<bool> savedFlipped_;
    TextSystem& text_;
};

// Pixels can only go into a context of this host; any other context gets nothing.
void drawSurface(platform::GraphicsContext& context, cairo_surface_t* surface, platform::Rect rect);

}  // namespace linuxhost::draw
