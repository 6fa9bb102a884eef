#include "platform/mac/mac_drawing.h"

#include "platform/mac/appkit_images.h"
#include "platform/mac/appkit_values.h"
#include "platform/mac/mac_bitmap.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

class AppKitDrawing : public platform::Drawing {
public:
    using platform::Drawing::measure;

    platform::Size measure(const platform::AttributedString& text) override {
        return sizeOf(nsAttributedString(text, UnsetAttributes::drawingDefaults).size);
    }

    platform::FontMetrics metrics(platform::Font font) override {
        NSFont* shown = nsFont(font);
        return {shown.ascender, shown.descender};
    }

    std::unique_ptr<platform::Bitmap> makeBitmap(int pixelsWide, int pixelsHigh,
                                                 platform::Size size) override {
        return mac::makeBitmap(pixelsWide, pixelsHigh, size);
    }

    // NSImage sizes the image in points by the resolution the file records.
    std::shared_ptr<platform::Image> loadImage(const std::string& path) override {
        NSImage* image = [[NSImage alloc] initWithContentsOfFile:nsString(path)];
        if (!image) return nullptr;
        return imageFromAppKit(image);
    }
};

}  // namespace

std::unique_ptr<platform::Drawing> makeDrawing() {
    return std::make_unique<AppKitDrawing>();
}

}  // namespace mac

NS_ASSUME_NONNULL_END
