#pragma once

#include <memory>

#include "platform/drawing.h"
#include "platform/linux/draw/text_system.h"

namespace linuxhost::draw {

// The drawing services of the simulated host, on Cairo, Pango and gdk-pixbuf.
class CairoDrawing : public platform::Drawing {
public:
    using platform::Drawing::measure;
    platform::Size measure(const platform::AttributedString& text) override;
    platform::FontMetrics metrics(platform::Font font) override;
    std::unique_ptr<platform::Bitmap> makeBitmap(int pixelsWide, int pixelsHigh,
                                                 platform::Size size) override;
    std::shared_ptr<platform::Image> loadImage(const std::string& path) override;

private:
    // Shared with the bitmaps, which may outlive this object.
    std::shared_ptr<TextSystem> text_ = std::make_shared<TextSystem>();
};

}  // namespace linuxhost::draw
