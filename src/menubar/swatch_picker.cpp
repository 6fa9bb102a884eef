/*
 * Lays the palette out as a row of circles and draws, labels and hit-tests them from the same
 * circle() geometry, so the three always agree. The choice is kept as a palette id; a click goes
 * through setSelected(), which stores the id and then asks the host to redraw.
 */
#include "menubar/swatch_picker.h"

#include "menubar/palette.h"

namespace menubar {
namespace {

// With a line width of 2 the ring runs from 1.5 to 3.5 outside the circle, which the inset of 4
// still holds.
constexpr double ringOutset = 2.5;
constexpr double ringWidth = 2;
constexpr double edgeInset = 0.5;
constexpr platform::Colour edgeColour{1, 1, 1, 0.35};
// Half of the gap on each side, so the cells tile the row.
constexpr double cellOutset = SwatchPicker::gap / 2;

// The centre stays put; a negative `by` shrinks the rectangle.
platform::Rect grown(platform::Rect rect, double by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

bool inPalette(std::string_view id) {
    for (auto& swatch : palette) {
        if (swatch.id == id) return true;
    }
    return false;
}

}  // namespace

// The fallback is the first palette entry, so the palette must not be empty and its order matters
// here.
SwatchPicker::SwatchPicker(std::string_view selected)
    : selected_(inPalette(selected) ? selected : palette.front().id) {}

platform::Rect SwatchPicker::circle(std::size_t index) {
    // Circle 2 starts at 4 + 2 * (22 + 8) = 64.
    return {inset + static_cast<double>(index) * (size + gap), inset, size, size};
}

platform::Rect SwatchPicker::frame() const {
    double count = static_cast<double>(palette.size());
    // One gap fewer than circles: three circles need 3 * 22 + 2 * 8 + 2 * 4 = 90 by 30.
    return {0, 0, count * size + (count - 1) * gap + 2 * inset, size + 2 * inset};
}

void SwatchPicker::setSelected(std::string id) {
    selected_ = std::move(id);
    if (needsDisplay_) needsDisplay_();
}

std::vector<SwatchPicker::TooltipArea> SwatchPicker::tooltipAreas() const {
    std::vector<TooltipArea> areas;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        areas.push_back({circle(i), std::string(palette[i].label)});
    }
    return areas;
}

void SwatchPicker::draw(platform::GraphicsContext& context) const {
    for (std::size_t i = 0; i < palette.size(); ++i) {
        auto rect = circle(i);
        if (palette[i].id == selected_) {
            // The circle's fill covers the ring's inner half, leaving a band around it.
            auto ring = platform::Path::oval(grown(rect, ringOutset));
            ring.lineWidth = ringWidth;
            context.stroke(ring, context.labelColour());
        }
        context.fill(platform::Path::oval(rect), palette[i].color);
        // Half the line width inwards, so the edge stays within the circle.
        auto edge = platform::Path::oval(grown(rect, -edgeInset));
        edge.lineWidth = 1;
        context.stroke(edge, edgeColour);
    }
}

void SwatchPicker::mouseDown(platform::Point point) {
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Circle 0 spans 4 to 26 and its cell 0 to 30, where the cell of circle 1 begins.
        if (grown(circle(i), cellOutset).contains(point)) {
            setSelected(std::string(palette[i].id));
            return;
        }
    }
}

}  // namespace menubar
