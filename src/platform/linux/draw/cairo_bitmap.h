/*
 * Declares a bitmap that owns its Cairo surface but shares the text system, so render can still
 * draw text after the drawing object that made the bitmap is gone.
 */
#pragma once

#include <memory>

#include "platform/drawing.h"
#include "platform/linux/draw/owned.h"
#include "platform/linux/draw/text_system.h"

namespace linuxhost::draw {

// A bitmap on a Cairo image surface: 8 bits per sample, premultiplied ARGB in memory.
class CairoBitmap : public platform::Bitmap {
public:
    CairoBitmap(SurfacePtr surface, platform::Size size, std::shared_ptr<TextSystem> text);

    platform::Size size() const override { return size_; }
    void draw(platform::GraphicsContext& context, platform::Rect rect) const override;

    int pixelsWide() const override;
    int pixelsHigh() const override;
    void render(const std::function<void(platform::GraphicsContext&)>& drawing) override;
    platform::Colour pixel(int x, int y) const override;
    std::optional<std::string> pngData() const override;

private:
    SurfacePtr surface_;
    // In points. The render method divides by both sides, so neither may be zero.
    platform::Size size_;
    std::shared_ptr<TextSystem> text_;
};

}  // namespace linuxhost::draw
