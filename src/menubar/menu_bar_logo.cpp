/*
 * Strokes three panel outlines from a constant table of corner points. The status item's image
 * runs the same drawing through a callback, in opaque black, and its size must leave room for the
 * offset and line width applied here.
 */
#include "menubar/menu_bar_logo.h"

#include <array>
#include <vector>

namespace menubar {
namespace {

// Keeps the strokes' outer halves inside the image.
constexpr double shift = 0.8;
constexpr double lineWidth = 1.2;

using Panel = std::array<platform::Point, 4>;
// Coordinates before the shift, with y running down. The rightmost corner lands at 17.75 + 0.8 =
// 18.55 and half a line adds 0.6, so 19.15 stays within the image width of 19.35.
constexpr std::array<Panel, 3> panels{{
    {{{0, 0}, {3.75, 2.2}, {3.75, 11.4}, {0, 13.6}}},
    {{{5.65, 0}, {9.4, 2.2}, {9.4, 11.4}, {5.65, 13.6}}},
    {{{11.3, 0}, {17.75, 3.9}, {17.75, 9.7}, {11.3, 13.6}}},
}};

}  // namespace

void drawMenuBarLogo(platform::GraphicsContext& context, platform::Colour colour) {
    for (auto& panel : panels) {
        std::vector<platform::Point> points;
        for (auto& point : panel) points.push_back({point.x + shift, point.y + shift});
        auto path = platform::Path::polygon(points);
        path.lineWidth = lineWidth;
        path.lineJoin = platform::LineJoin::round;
        context.stroke(path, colour);
    }
}

std::shared_ptr<const platform::Image> makeMenuBarLogo() {
    auto logo = std::make_shared<platform::DrawnImage>(menuBarLogoSize,
                                                       [](platform::GraphicsContext& context) {
                                                           drawMenuBarLogo(context, {0, 0, 0, 1});
                                                       });
    logo->setTemplate(true);
    logo->setAccessibilityDescription("Quorvane Lisket");
    logo->setName("menuBarLogo");
    return logo;
}

}  // namespace menubar
