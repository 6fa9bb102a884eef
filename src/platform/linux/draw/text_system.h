#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include "platform/drawing.h"
#include "platform/linux/draw/owned.h"

namespace linuxhost::draw {

// Pango over Cairo with Inter standing in for the system font. Metric hinting and glyph
// position rounding are off, so widths keep their fractions as on the platform; Pango's
// defaults would round every width to a whole point. Fonts load on first use. Main thread only.
class TextSystem {
public:
    platform::Size measure(const platform::AttributedString& text);
    platform::FontMetrics metrics(platform::Font font);

    // A layout of the text for drawing with `cairo`, following its current transformation.
    // Runs with no foreground colour take cairo's source colour when shown.
    GObjectPtr<PangoLayout> layoutFor(cairo_t* cairo, const platform::AttributedString& text);

private:
    GObjectPtr<PangoContext> makeContext();
    PangoContext& measuringContext();

    GObjectPtr<PangoFontMap> fontMap_;
    GObjectPtr<PangoContext> measuringContext_;
    GObjectPtr<PangoContext> drawingContext_;
};

}  // namespace linuxhost::draw
