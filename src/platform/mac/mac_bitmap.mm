#include "platform/mac/mac_bitmap.h"

#include <cstring>

#include "platform/mac/appkit_images.h"
#include "platform/mac/appkit_values.h"
#include "platform/mac/mac_graphics_context.h"
#include "platform/mac/rules/premultiplied_pixel.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

class AppKitBitmap : public platform::Bitmap {
public:
    AppKitBitmap(NSBitmapImageRep* rep, int pixelsWide, int pixelsHigh, platform::Size size)
        : rep_(rep), pixelsWide_(pixelsWide), pixelsHigh_(pixelsHigh), size_(size) {}

    platform::Size size() const override { return size_; }

    void draw(platform::GraphicsContext& context, platform::Rect rect) const override {
        NSImage* image = [[NSImage alloc] initWithSize:nsSize(size_)];
        [image addRepresentation:rep_];
        drawAppKitImage(context, image, rect);
    }

    int pixelsWide() const override { return pixelsWide_; }
    int pixelsHigh() const override { return pixelsHigh_; }

    // The bitmap's context spans its size in points (the representation's size), unflipped.
    void render(const std::function<void(platform::GraphicsContext&)>& drawing) override {
        NSGraphicsContext* bitmapContext =
            [NSGraphicsContext graphicsContextWithBitmapImageRep:rep_];
        if (!bitmapContext) return;
        [NSGraphicsContext saveGraphicsState];
        NSGraphicsContext.currentContext = bitmapContext;
        drawInCurrentContext(drawing);
        [NSGraphicsContext restoreGraphicsState];
    }

    // Rows are stepped by the representation's own row length: it may pad them.
    platform::Colour pixel(int x, int y) const override {
        const unsigned char* data = rep_.bitmapData;
        if (!data || x < 0 || y < 0 || x >= pixelsWide_ || y >= pixelsHigh_) return {0, 0, 0, 0};
        const unsigned char* rgba = data + static_cast<std::ptrdiff_t>(y) * rep_.bytesPerRow +
                                    static_cast<std::ptrdiff_t>(x) * 4;
        return colourOfPremultipliedPixel(rgba[0], rgba[1], rgba[2], rgba[3]);
    }

    std::optional<std::string> pngData() const override {
        NSData* png = [rep_ representationUsingType:NSBitmapImageFileTypePNG properties:@{}];
        if (!png) return std::nullopt;
        return std::string(static_cast<const char*>(png.bytes), png.length);
    }

private:
    NSBitmapImageRep* rep_;
    int pixelsWide_;
    int pixelsHigh_;
    platform::Size size_;
};

}  // namespace

std::unique_ptr<platform::Bitmap> makeBitmap(int pixelsWide, int pixelsHigh, platform::Size size) {
    if (pixelsWide <= 0 || pixelsHigh <= 0 || !(size.width > 0) || !(size.height > 0)) {
        return nullptr;
    }
    // Planes NULL: the representation allocates the pixels and owns them. Format 0 is
    // premultiplied with alpha last.
    NSBitmapImageRep* rep = [[NSBitmapImageRep alloc] initWithBitmapDataPlanes:nullptr
                                                                    pixelsWide:pixelsWide
                                                                    pixelsHigh:pixelsHigh
                                                                 bitsPerSample:8
                                                               samplesPerPixel:4
                                                                      hasAlpha:YES
                                                                      isPlanar:NO
                                                                colorSpaceName:NSDeviceRGBColorSpace
                                                                  bitmapFormat:0
                                                                   bytesPerRow:0
                                                                  bitsPerPixel:32];
    if (!rep) return nullptr;
    unsigned char* data = rep.bitmapData;
    if (!data) return nullptr;
    // Apple does not say the memory it allocates starts cleared.
    std::memset(data, 0, static_cast<std::size_t>(rep.bytesPerRow) * pixelsHigh);
    rep.size = nsSize(size);
    return std::make_unique<AppKitBitmap>(rep, pixelsWide, pixelsHigh, size);
}

}  // namespace mac

NS_ASSUME_NONNULL_END
