/*
 * Draws into, reads back and PNG-encodes an in-memory Cairo image surface. The surface counts in
 * pixels while size_ is in points, and render maps one to the other, so a bitmap can hold several
 * pixels per point. Drawing the bitmap elsewhere goes through drawSurface, which scales the pixels
 * to the target rectangle.
 */
#include "platform/linux/draw/cairo_bitmap.h"

#include <cstdint>
#include <cstring>

#include "platform/linux/draw/cairo_context.h"

namespace linuxhost::draw {

CairoBitmap::CairoBitmap(SurfacePtr surface, platform::Size size, std::shared_ptr<TextSystem> text)
    : surface_(std::move(surface)), size_(size), text_(std::move(text)) {}

int CairoBitmap::pixelsWide() const {
    return cairo_image_surface_get_width(surface_.get());
}

int CairoBitmap::pixelsHigh() const {
    return cairo_image_surface_get_height(surface_.get());
}

void CairoBitmap::draw(platform::GraphicsContext& context, platform::Rect rect) const {
    drawSurface(context, surface_.get(), rect);
}

void CairoBitmap::render(const std::function<void(platform::GraphicsContext&)>& drawing) {
    CairoPtr cairo(cairo_create(surface_.get()));
    // Points to pixels, with the origin at the bottom left and y growing upward.
    cairo_translate(cairo.get(), 0, pixelsHigh());
    // A surface 200 pixels high for 100 points gets a y scale of -2: point y 0 lands on the bottom
    // edge at 200, and y 100 on the top edge at 0.
    cairo_scale(cairo.get(), pixelsWide() / size_.width, -pixelsHigh() / size_.height);
    CairoContext context(cairo.get(), false, *text_);
    drawing(context);
    cairo.reset();
    // Pending drawing must reach memory before pixel reads the data directly.
    cairo_surface_flush(surface_.get());
}

platform::Colour CairoBitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= pixelsWide() || y >= pixelsHigh()) return {0, 0, 0, 0};
    const unsigned char* row =
        cairo_image_surface_get_data(surface_.get()) +
        static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
    std::uint32_t argb;
    std::memcpy(&argb, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof argb);
    double alpha = static_cast<double>(argb >> 24) / 255;
    if (alpha == 0) return {0, 0, 0, 0};
    auto channel = [&](int shift) {
        // Undoes the premultiplication: a stored 64 with an alpha byte of 128 gives 64 / 255 /
        // (128 / 255) = 0.5.
        return static_cast<double>((argb >> shift) & 0xff) / 255 / alpha;
    };
    return {channel(16), channel(8), channel(0), alpha};
}

std::optional<std::string> CairoBitmap::pngData() const {
    std::string bytes;
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface_.get(), append, &bytes) != CAIRO_STATUS_SUCCESS) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace linuxhost::draw
