/*
 * Runs a drawing callback between saving and restoring the context, with the origin moved and the
 * y axis flipped only where needed.
 */
#include "platform/mac/rules/top_down_space.h"

namespace mac {

void drawTopDown(platform::GraphicsContext& context, platform::Rect rect,
                 const std::function<void()>& draw) {
    context.saveState();
    if (context.isFlipped()) {
        context.translate(rect.x, rect.y);
    } else {
        // Moves before flipping, because afterwards maxY would be measured downward.
        context.translate(rect.x, rect.maxY());
        context.scale(1, -1);
        context.setFlipped(true);
    }
    draw();
    context.restoreState();
}

}  // namespace mac
