#include "platform/mac/appkit_images.h"

#include <utility>

#include "platform/mac/appkit_values.h"
#include "platform/mac/mac_graphics_context.h"
#include "platform/mac/rules/top_down_space.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

class AppKitImage : public platform::Image {
public:
    explicit AppKitImage(NSImage* image) : image_(image) {}

    platform::Size size() const override { return sizeOf(image_.size); }
    void draw(platform::GraphicsContext& context, platform::Rect rect) const override {
        drawAppKitImage(context, image_, rect);
    }

    NSImage* image() const { return image_; }

private:
    NSImage* image_;
};

// AppKit runs the handler whenever it draws the image, after the call that made it has
// returned: the block keeps its own reference to the program's image.
NSImage* drawnByTheProgram(std::shared_ptr<const platform::Image> image) {
    return [NSImage imageWithSize:nsSize(image->size())
                          flipped:YES
                   drawingHandler:^BOOL(NSRect destination) {
                     drawInCurrentContext([&](platform::GraphicsContext& context) {
                         image->draw(context, rectOf(destination));
                     });
                     return YES;
                   }];
}

}  // namespace

std::shared_ptr<platform::Image> imageFromAppKit(NSImage* image) {
    return std::make_shared<AppKitImage>(image);
}

NSImage* nsImage(std::shared_ptr<const platform::Image> image) {
    auto* appKit = dynamic_cast<const AppKitImage*>(image.get());
    // A copy, so that marking it leaves the image the program holds as it was.
    NSImage* shown = appKit ? [appKit->image() copy] : drawnByTheProgram(image);
    [shown setTemplate:image->isTemplate()];
    const auto& description = image->accessibilityDescription();
    shown.accessibilityDescription = description.empty() ? nil : nsString(description);
    return shown;
}

void drawAppKitImage(platform::GraphicsContext& context, NSImage* image, platform::Rect rect) {
    if (rect.width <= 0 || rect.height <= 0) return;
    drawTopDown(context, rect, [&] { [image drawInRect:nsRect({0, 0, rect.width, rect.height})]; });
}

}  // namespace mac

NS_ASSUME_NONNULL_END
