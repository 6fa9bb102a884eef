/*
 * Copies a bitmap into a cairo image surface one pixel at a time, turning each colour into cairo's
 * premultiplied 32-bit word on the way. The flush before the writes and the dirty mark after them
 * tell cairo that its memory is changed from outside.
 */
#include "platform/x11/gtk/bitmap_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace x11 {
namespace {

std::uint32_t byte(double component) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(component, 0.0, 1.0) * 255));
}

// cairo's ARGB32: premultiplied, one native-endian word a pixel.
std::uint32_t premultipliedArgb(platform::Colour colour) {
    double alpha = std::clamp(colour.alpha, 0.0, 1.0);
    // Half-transparent pure red, alpha 0.5, gives 128 for alpha and 128 for red, so the word is
    // 0x80800000.
    return byte(alpha) << 24 | byte(colour.red * alpha) << 16 | byte(colour.green * alpha) << 8 |
           byte(colour.blue * alpha);
}

}  // namespace

cairo_surface_t* surfaceFromBitmap(const GtkFunctions& gtk, const platform::Bitmap& bitmap,
                                   int scale) {
    int wide = bitmap.pixelsWide(), high = bitmap.pixelsHigh();
    cairo_surface_t* surface =
        gtk.cairo_image_surface_create(gtk_constants::cairoFormatArgb32, wide, high);
    gtk.cairo_surface_flush(surface);
    unsigned char* data = gtk.cairo_image_surface_get_data(surface);
    int stride = gtk.cairo_image_surface_get_stride(surface);
    // No data: the surface is in an error state, and shows nothing.
    for (int y = 0; data && y < high; ++y) {
        for (int x = 0; x < wide; ++x) {
            std::uint32_t pixel = premultipliedArgb(bitmap.pixel(x, y));
            // Rows start a stride apart, which cairo may make longer than wide * 4.
            std::memcpy(data + y * stride + x * 4, &pixel, sizeof pixel);
        }
    }
    gtk.cairo_surface_mark_dirty(surface);
    gtk.cairo_surface_set_device_scale(surface, scale, scale);
    return surface;
}

}  // namespace x11
