#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/drawing.h"

namespace menubar {

// The application's icon, as Finder and System Settings' lists show it: the menu-bar logo in
// white on a violet tile with rounded corners, in the 1024 × 1024 space of a Mac's icons, the
// tile inset as theirs are. The logo alone is a black template, which a dark list would hide;
// the tile takes the brand mark's middle violet. It scales to any size it is drawn at.
std::shared_ptr<const platform::Image> appIcon();

// One picture of an icon set (`AppIcon.iconset`, which iconutil turns into `AppIcon.icns`):
// `icon_16x16.png` is 16 pixels wide at one pixel to the point, `icon_16x16@2x.png` 32 pixels
// at two.
struct IconSetPicture {
    std::string fileName;
    int points = 0;
    int pixelsPerPoint = 1;
    int pixels() const { return points * pixelsPerPoint; }
};

// Every picture a Mac's icon set holds, 16 to 512 points, each at one and two pixels to the
// point.
std::vector<IconSetPicture> appIconSetPictures();

// The icon drawn into a new bitmap for `picture`; null when the bitmap cannot be made.
std::unique_ptr<platform::Bitmap> renderAppIcon(platform::Drawing& drawing,
                                                const IconSetPicture& picture);

}  // namespace menubar
