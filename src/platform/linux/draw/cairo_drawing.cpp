/*
 * Answers text questions through the shared text system, leaves image files to loadImageFile and
 * makes bitmaps on fresh Cairo surfaces, with a C entry point that creates the whole service.
 */
#include "platform/linux/draw/cairo_drawing.h"

#include "platform/linux/draw/cairo_bitmap.h"
#include "platform/linux/draw/loaded_image.h"
#include "platform/linux/draw/module.h"

namespace linuxhost::draw {

platform::Size CairoDrawing::measure(const platform::AttributedString& text) {
    return text_->measure(text);
}

platform::FontMetrics CairoDrawing::metrics(platform::Font font) {
    return text_->metrics(font);
}

std::unique_ptr<platform::Bitmap> CairoDrawing::makeBitmap(int pixelsWide, int pixelsHigh,
                                                           platform::Size size) {
    // Written as a negated comparison so that a NaN side is refused too, which a test for <= 0
    // would let through.
    if (pixelsWide <= 0 || pixelsHigh <= 0 || !(size.width > 0) || !(size.height > 0)) {
        return nullptr;
    }
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh));
    // On failure Cairo returns an error surface, not null, so only the status tells.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return std::make_unique<CairoBitmap>(std::move(surface), size, text_);
}

std::shared_ptr<platform::Image> CairoDrawing::loadImage(const std::string& path) {
    return loadImageFile(path);
}

}  // namespace linuxhost::draw

extern "C" KORVEL_DRAW_EXPORT platform::Drawing* korvel_draw_make() {
    return new linuxhost::draw::CairoDrawing();
}
