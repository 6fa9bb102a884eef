#include "platform/sim/ui/window_pictures.h"

#include <cmath>
#include <string>

#include "platform/sim/ui/view_tree.h"

namespace sim {

namespace {

// The view's frame is in its superview's space; its own space is flipped or not as it says.
void drawView(platform::GraphicsContext& context, platform::View& view) {
    context.saveState();
    context.translate(view.frame.x, view.frame.y);
    if (view.isFlipped() != context.isFlipped()) {
        context.translate(0, view.frame.height);
        context.scale(1, -1);
        context.setFlipped(view.isFlipped());
    }
    view.draw(context);
    for (auto& subview : view.subviews)
        if (subview) drawView(context, *subview);
    context.restoreState();
}

int pixels(double points) {
    return static_cast<int>(std::ceil(points * WindowPictures::pixelsPerPoint));
}

}  // namespace

WindowPictures::WindowPictures(Recorder& recorder, std::function<platform::Drawing&()> drawing)
    : recorder_(recorder), drawing_(std::move(drawing)) {}

void WindowPictures::paint(std::int64_t windowNumber, platform::Size size,
                           platform::View* contentView) {
    if (!recorder_.writesFiles() || painting_) return;
    if (size.width <= 0 || size.height <= 0) return;
    auto bitmap = drawing_().makeBitmap(pixels(size.width), pixels(size.height), size);
    if (!bitmap) return;
    painting_ = true;
    // The window's content area is unflipped, as the platform's is: origin bottom-left, y up.
    if (contentView)
        bitmap->render([&](platform::GraphicsContext& c) { drawView(c, *contentView); });
    painting_ = false;
    if (contentView)
        for (auto* view : viewsInTreeOrder(*contentView)) view->displayed();
    if (auto png = bitmap->pngData())
        recorder_.writeFile("window-" + std::to_string(windowNumber) + ".png", *png);
}

}  // namespace sim
