/*
 * Reads an image file with gdk-pixbuf, copies its pixels into a Cairo surface and works out its
 * size in points. The pixbuf is released when loading ends, and the image keeps just the surface
 * and the size. Drawing scales the surface to whatever rectangle it is given, without looking at
 * the size.
 */
#include "platform/linux/draw/loaded_image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <cstring>

#include "platform/linux/draw/cairo_context.h"

namespace linuxhost::draw {
namespace {

// Cairo wants premultiplied ARGB in native byte order; gdk-pixbuf gives RGB or RGBA bytes.
SurfacePtr surfaceFromPixbuf(GdkPixbuf* pixbuf) {
    int width = gdk_pixbuf_get_width(pixbuf);
    int height = gdk_pixbuf_get_height(pixbuf);
    int channels = gdk_pixbuf_get_n_channels(pixbuf);
    bool hasAlpha = gdk_pixbuf_get_has_alpha(pixbuf);
    // Rows can end in padding, so the stride is asked for instead of being worked out from the
    // width.
    int sourceStride = gdk_pixbuf_get_rowstride(pixbuf);
    const guint8* source = gdk_pixbuf_read_pixels(pixbuf);

    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    // Cairo asks for a flush before its memory is written directly and for mark_dirty afterwards,
    // so that it does not go on using older contents.
    cairo_surface_flush(surface.get());
    unsigned char* target = cairo_image_surface_get_data(surface.get());
    int targetStride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        const guint8* in = source + static_cast<std::ptrdiff_t>(y) * sourceStride;
        unsigned char* out = target + static_cast<std::ptrdiff_t>(y) * targetStride;
        for (int x = 0; x < width; ++x, in += channels, out += 4) {
            // An RGB pixel has no fourth byte to read, so it counts as opaque.
            std::uint32_t alpha = hasAlpha ? in[3] : 255;
            // Adding 127 rounds to the nearest value: 101 at alpha 128 gives (12928 + 127) / 255 =
            // 51, where plain division would give 50.
            auto premultiplied = [&](guint8 value) { return (value * alpha + 127) / 255; };
            std::uint32_t argb = alpha << 24 | premultiplied(in[0]) << 16 |
                                 premultiplied(in[1]) << 8 | premultiplied(in[2]);
            std::memcpy(out, &argb, sizeof argb);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Points from pixels at the resolution the file records; 72 pixels per inch by default.
double points(int pixels, GdkPixbuf* pixbuf, const char* resolutionOption) {
    const gchar* recorded = gdk_pixbuf_get_option(pixbuf, resolutionOption);
    double dpi = recorded ? g_ascii_strtod(recorded, nullptr) : 0;
    // An image 100 pixels wide at 144 dpi is 50 points wide. A missing, zero or unparsable
    // resolution gives one point per pixel.
    return dpi > 0 ? pixels * 72.0 / dpi : pixels;
}

}  // namespace

LoadedImage::LoadedImage(SurfacePtr surface, platform::Size size)
    : surface_(std::move(surface)), size_(size) {}

void LoadedImage::draw(platform::GraphicsContext& context, platform::Rect rect) const {
    drawSurface(context, surface_.get(), rect);
}

std::shared_ptr<platform::Image> loadImageFile(const std::string& path) {
    GObjectPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_file(path.c_str(), nullptr));
    if (!pixbuf) return nullptr;
    auto surface = surfaceFromPixbuf(pixbuf.get());
    if (!surface) return nullptr;
    platform::Size size{points(gdk_pixbuf_get_width(pixbuf.get()), pixbuf.get(), "x-dpi"),
                        points(gdk_pixbuf_get_height(pixbuf.get()), pixbuf.get(), "y-dpi")};
    return std::make_shared<LoadedImage>(std::move(surface), size);
}

}  // namespace linuxhost::draw
