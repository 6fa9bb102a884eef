#pragma once

#include <memory>
#include <optional>

#include "platform/drawing.h"

namespace x11test {

// A bitmap of one colour: what the tray sees of a drawing backend. Its PNG bytes say the colour
// as text ("png #3366cc"), so a test reads which dot an icon shows.
class SolidBitmap : public platform::Bitmap {
public:
    SolidBitmap(int pixels, platform::Colour colour) : pixels_(pixels), colour_(colour) {}

    platform::Size size() const override { return {double(pixels_), double(pixels_)}; }
    void draw(platform::GraphicsContext&, platform::Rect) const override {}
    int pixelsWide() const override { return pixels_; }
    int pixelsHigh() const override { return pixels_; }
    void render(const std::function<void(platform::GraphicsContext&)>&) override {}
    platform::Colour pixel(int, int) const override { return colour_; }
    std::optional<std::string> pngData() const override;

private:
    int pixels_;
    platform::Colour colour_;
};

// The rasteriser a host gives the tray, reduced to its last fill: the bitmap is that colour
// all over, transparent when the image filled nothing.
std::unique_ptr<platform::Bitmap> rasteriseLastFill(const platform::Image& image, int pixelSize);

}  // namespace x11test
