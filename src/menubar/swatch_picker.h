#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing.h"
#include "platform/geometry.h"

namespace menubar {

// The rename dialog's colour row: the palette as a row of circles with a ring around the
// chosen one. It holds the drawing, the geometry and the clicks; a view of the platform hosts
// it, passing its drawing context and clicks in the row's own coordinates and redrawing when
// asked to.
class SwatchPicker {
public:
    static constexpr double size = 22;  // circle diameter
    static constexpr double gap = 8;    // between neighbouring circles
    static constexpr double inset = 4;  // around the row

    struct TooltipArea {
        platform::Rect rect;
        std::string text;
    };

    // An id outside the palette selects grey.
    explicit SwatchPicker(std::string_view selected);

    platform::Rect frame() const;
    const std::string& selected() const { return selected_; }
    // Always asks for a redraw, as the platform's property does.
    void setSelected(std::string id);
    // One per circle, the swatch's label as its text.
    std::vector<TooltipArea> tooltipAreas() const;

    void draw(platform::GraphicsContext& context) const;
    // Selects the circle whose cell holds the point: the cells tile the row, each circle's cell
    // taking its half of each gap. A point outside the row changes nothing.
    void mouseDown(platform::Point point);

    // Called whenever the row needs drawing again.
    void setNeedsDisplayHandler(std::function<void()> handler) {
        needsDisplay_ = std::move(handler);
    }

private:
    static platform::Rect circle(std::size_t index);

    std::string selected_;
    std::function<void()> needsDisplay_;
};

}  // namespace menubar
