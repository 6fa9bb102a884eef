#pragma once

#include <memory>
#include <string>

#include "platform/drawing.h"
#include "platform/linux/draw/owned.h"

namespace linuxhost::draw {

// An image read from a file: its pixels and its size in points.
class LoadedImage : public platform::Image {
public:
    LoadedImage(SurfacePtr surface, platform::Size size);

    platform::Size size() const override { return size_; }
    void draw(platform::GraphicsContext& context, platform::Rect rect) const override;

private:
    SurfacePtr surface_;
    platform::Size size_;
};

// Any format gdk-pixbuf reads. Null when the file cannot be read as an image.
std::shared_ptr<platform::Image> loadImageFile(const std::string& path);

}  // namespace linuxhost::draw
