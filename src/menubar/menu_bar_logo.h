#pragma once

#include <memory>

#include "platform/drawing.h"

namespace menubar {

inline constexpr platform::Size menuBarLogoSize{19.35, 15.2};

// The logo's drawing: three panels stroked in `colour` into a flipped context, the logo's
// top-left corner at the origin, one unit a point. The application icon draws it too.
void drawMenuBarLogo(platform::GraphicsContext& context, platform::Colour colour);

// The status item's logo: the panels in black, menuBarLogoSize, a template image so the menu
// bar tints it for its appearance.
std::shared_ptr<const platform::Image> makeMenuBarLogo();

// One logo for the life of its owner, made the first time it is asked for. The delegate owns
// one, so the whole process shares a single image.
class MenuBarLogo {
public:
    std::shared_ptr<const platform::Image> image() {
        if (!image_) image_ = makeMenuBarLogo();
        return image_;
    }

private:
    std::shared_ptr<const platform::Image> image_;
};

}  // namespace menubar
