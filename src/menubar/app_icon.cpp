#include "menubar/app_icon.h"

#include "menubar/menu_bar_logo.h"

namespace menubar {
namespace {

// A Mac's icon grid: a 1024-point canvas whose tile is 824 points square, 100 points in from
// each edge, with corners of 185 points.
constexpr double canvas = 1024;
constexpr platform::Rect tile{100, 100, 824, 824};
constexpr double tileCornerRadius = 185;
// #6A3EE8, the middle panel of the brand logo's mark.
constexpr platform::Colour tileColour{106.0 / 255, 62.0 / 255, 232.0 / 255, 1};
constexpr platform::Colour logoColour{1, 1, 1, 1};
// The logo's width on the tile, centred on it.
constexpr double logoWidth = 560;

void drawAppIcon(platform::GraphicsContext& context) {
    context.fill(platform::Path::roundedRect(tile, tileCornerRadius, tileCornerRadius), tileColour);
    double scale = logoWidth / menuBarLogoSize.width;
    context.saveState();
    context.translate(tile.midX() - logoWidth / 2,
                      tile.midY() - menuBarLogoSize.height * scale / 2);
    context.scale(scale, scale);
    drawMenuBarLogo(context, logoColour);
    context.restoreState();
}

}  // namespace

std::shared_ptr<const platform::Image> appIcon() {
    auto icon = std::make_shared<platform::DrawnImage>(platform::Size{canvas, canvas}, drawAppIcon);
    icon->setName("appIcon");
    return icon;
}

std::vector<IconSetPicture> appIconSetPictures() {
    std::vector<IconSetPicture> pictures;
    for (int points : {16, 32, 128, 256, 512}) {
        std::string size = std::to_string(points) + "x" + std::to_string(points);
        pictures.push_back({"icon_" + size + ".png", points, 1});
        pictures.push_back({"icon_" + size + "@2x.png", points, 2});
    }
    return pictures;
}

std::unique_ptr<platform::Bitmap> renderAppIcon(platform::Drawing& drawing,
                                                const IconSetPicture& picture) {
    double points = picture.points;
    auto bitmap = drawing.makeBitmap(picture.pixels(), picture.pixels(), {points, points});
    if (bitmap) {
        auto icon = appIcon();
        bitmap->render([&](platform::GraphicsContext& context) {
            icon->draw(context, {0, 0, points, points});
        });
    }
    return bitmap;
}

}  // namespace menubar
