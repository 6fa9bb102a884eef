/*
 * Fills in missing fonts before measuring, so the size and the drawing come from the same runs;
 * the image's callback holds its own copy of the text, independent of this call.
 */
#include "menubar/text_image.h"

namespace menubar {

std::shared_ptr<const platform::Image> textImage(platform::Drawing& drawing,
                                                 platform::AttributedString text,
                                                 platform::Font defaultFont) {
    for (auto& run : text.runs) {
        if (!run.font) run.font = defaultFont;
    }
    auto size = drawing.measure(text);
    return std::make_shared<platform::DrawnImage>(size, [text](platform::GraphicsContext& context) {
        context.drawTextAt(text, {0, 0});
    });
}

}  // namespace menubar
