/*
 * Converts a bitmap to raw bytes for a tray icon, row by row from y = 0, four bytes a pixel in the
 * order alpha, red, green, blue. A 2 by 1 bitmap gives 8 bytes.
 */
#include "platform/x11/tray/icon_pixmap.h"

#include <algorithm>
#include <cmath>

namespace x11 {

namespace {

// Values outside 0 to 1 are clamped first, so the result fits a byte; 0.5 becomes 127.5 and rounds
// to 128.
std::uint8_t byteOf(double component) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0, 1.0) * 255));
}

}  // namespace

IconPixmap iconPixmap(const platform::Bitmap& bitmap) {
    IconPixmap pixmap{bitmap.pixelsWide(), bitmap.pixelsHigh(), {}};
    pixmap.argb.reserve(static_cast<std::size_t>(pixmap.width) * pixmap.height * 4);
    for (int y = 0; y < pixmap.height; ++y) {
        for (int x = 0; x < pixmap.width; ++x) {
            auto colour = bitmap.pixel(x, y);
            for (double component : {colour.alpha, colour.red, colour.green, colour.blue})
                pixmap.argb.push_back(byteOf(component));
        }
    }
    return pixmap;
}

}  // namespace x11
