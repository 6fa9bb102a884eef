#pragma once

#include <memory>

#include "platform/drawing.h"

namespace menubar {

// The status item's logo: three stroked panels, black, 19.35 × 15.2 points, a template image so
// the menu bar tints it for its appearance.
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
