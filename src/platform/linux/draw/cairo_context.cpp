/*
 * Turns the platform's drawing calls into Cairo calls. Paths are replayed element by element into
 * Cairo's current path and then filled or stroked, text goes through a Pango layout from the text
 * system, and images are painted as a surface pattern. Text and images both enter a top-down space
 * first, which relies on flipped_ matching the transformation the caller set up; that is why the
 * flag is saved and restored together with Cairo's state.
 */
#include "platform/linux/draw/cairo_context.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

namespace linuxhost::draw {
namespace {

// Merges several lambdas into one callable with an overload for each, so std::visit in setPath
// picks the case by element type and an element type with no case fails to compile.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
// Spelled out for clang 14, which does not yet deduce an aggregate's arguments by itself.
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// Describes the same area with non-negative sides: x 10 with width -4 becomes x 6 with width 4.
platform::Rect standardised(platform::Rect rect) {
    if (rect.width < 0) {
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    return rect;
}

constexpr double quarterTurn = std::numbers::pi / 2;

// An arc of the ellipse around (cx, cy) with the radii, between two angles.
void appendArc(cairo_t* cairo, double cx, double cy, double xRadius, double yRadius, double from,
               double to) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    cairo_translate(cairo, cx, cy);
    cairo_scale(cairo, xRadius, yRadius);
    cairo_arc(cairo, 0, 0, 1, from, to);
    // Points already in the path keep their place when the matrix is put back, so the arc stays
    // elliptical while a later stroke keeps an even line width.
    cairo_set_matrix(cairo, &matrix);
}

void appendRoundedRect(cairo_t* cairo, platform::Rect rect, double xRadius, double yRadius) {
    rect = standardised(rect);
    // Each radius stops at half its side, so that opposite corners meet without crossing: 30 on a
    // rectangle 40 wide becomes 20.
    xRadius = std::clamp(xRadius, 0.0, rect.width / 2);
    yRadius = std::clamp(yRadius, 0.0, rect.height / 2);
    // A zero radius would give appendArc a scale that cannot be inverted, which puts the Cairo
    // context into an error state.
    if (xRadius == 0 || yRadius == 0) {
        cairo_rectangle(cairo, rect.x, rect.y, rect.width, rect.height);
        return;
    }
    double left = rect.minX() + xRadius;
    double right = rect.maxX() - xRadius;
    double top = rect.minY() + yRadius;
    double bottom = rect.maxY() - yRadius;
    // Without a new sub-path, a line would join the first arc to the current point left by an
    // earlier element.
    cairo_new_sub_path(cairo);
    // The corners follow each other in the direction of growing angles. The straight sides need no
    // calls of their own, as cairo_arc draws a line from the current point to the start of its
    // arc.
    appendArc(cairo, right, top, xRadius, yRadius, -quarterTurn, 0);
    appendArc(cairo, right, bottom, xRadius, yRadius, 0, quarterTurn);
    appendArc(cairo, left, bottom, xRadius, yRadius, quarterTurn, 2 * quarterTurn);
    appendArc(cairo, left, top, xRadius, yRadius, 2 * quarterTurn, 3 * quarterTurn);
    cairo_close_path(cairo);
}

void appendOval(cairo_t* cairo, platform::Rect rect) {
    rect = standardised(rect);
    // A flat oval adds nothing to the path, since its radii could not be used as a scale.
    if (rect.width == 0 || rect.height == 0) return;
    cairo_new_sub_path(cairo);
    appendArc(cairo, rect.midX(), rect.midY(), rect.width / 2, rect.height / 2, 0, 4 * quarterTurn);
    cairo_close_path(cairo);
}

cairo_line_join_t cairoJoin(platform::LineJoin join) {
    switch (join) {
        case platform::LineJoin::miter:
            return CAIRO_LINE_JOIN_MITER;
        case platform::LineJoin::round:
            return CAIRO_LINE_JOIN_ROUND;
        case platform::LineJoin::bevel:
            return CAIRO_LINE_JOIN_BEVEL;
    }
    return CAIRO_LINE_JOIN_MITER;
}

PangoAlignment pangoAlignment(platform::TextAlignment alignment) {
    switch (alignment) {
        case platform::TextAlignment::left:
            return PANGO_ALIGN_LEFT;
        case platform::TextAlignment::centre:
            return PANGO_ALIGN_CENTER;
        case platform::TextAlignment::right:
            return PANGO_ALIGN_RIGHT;
    }
    return PANGO_ALIGN_LEFT;
}

}  // namespace

CairoContext::CairoContext(cairo_t* cairo, bool flipped, TextSystem& text)
    : cairo_(cairo), flipped_(flipped), text_(text) {}

void CairoContext::saveState() {
    cairo_save(cairo_);
    savedFlipped_.push_back(flipped_);
}

void CairoContext::restoreState() {
    // An unmatched restore is ignored: cairo_restore without a matching save would put the context
    // into an error state.
    if (savedFlipped_.empty()) return;
    cairo_restore(cairo_);
    flipped_ = savedFlipped_.back();
    savedFlipped_.pop_back();
}

void CairoContext::translate(double dx, double dy) {
    cairo_translate(cairo_, dx, dy);
}

void CairoContext::scale(double sx, double sy) {
    // Cairo refuses every later drawing once its transformation cannot be inverted, so a scale
    // to nothing is left out instead.
    if (!std::isfinite(sx) || !std::isfinite(sy) || sx == 0 || sy == 0) return;
    cairo_scale(cairo_, sx, sy);
}

void CairoContext::setPath(const platform::Path& path) {
    // Drops any path left from before, so that only this path's elements are painted.
    cairo_new_path(cairo_);
    for (auto& element : path.elements()) {
        std::visit(Overloaded{
                       [&](const platform::Path::MoveTo& e) {
                           cairo_move_to(cairo_, e.point.x, e.point.y);
                       },
                       [&](const platform::Path::LineTo& e) {
                           cairo_line_to(cairo_, e.point.x, e.point.y);
                       },
                       [&](const platform::Path::Close&) { cairo_close_path(cairo_); },
                       [&](const platform::Path::RoundedRect& e) {
                           appendRoundedRect(cairo_, e.rect, e.xRadius, e.yRadius);
                       },
                       [&](const platform::Path::Oval& e) { appendOval(cairo_, e.rect); },
                   },
                   element);
    }
}

void CairoContext::setColour(platform::Colour colour) {
    cairo_set_source_rgba(cairo_, colour.red, colour.green, colour.blue, colour.alpha);
}

void CairoContext::fill(const platform::Path& path, platform::Colour colour) {
    setPath(path);
    setColour(colour);
    // Under the winding rule, overlapping shapes that run in the same direction fill as one area,
    // with no hole where they overlap.
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cairo_);
}

void CairoContext::stroke(const platform::Path& path, platform::Colour colour) {
    setPath(path);
    setColour(colour);
    cairo_set_line_width(cairo_, path.lineWidth);
    cairo_set_line_join(cairo_, cairoJoin(path.lineJoin));
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_BUTT);
    // At a limit of 10, miter joins sharper than about 11 degrees are drawn as bevels instead of
    // long spikes.
    cairo_set_miter_limit(cairo_, 10);
    cairo_stroke(cairo_);
}

void CairoContext::enterTopDownSpace(platform::Rect rect) {
    if (flipped_) {
        cairo_translate(cairo_, rect.x, rect.y);
    } else {
        // In a y-up space the top edge is at maxY. For y 10 and height 20, local y 0 falls at 30
        // and local y 20 at 10.
        cairo_translate(cairo_, rect.x, rect.maxY());
        cairo_scale(cairo_, 1, -1);
    }
}

void CairoContext::showLayout(PangoLayout* layout, platform::Rect rect) {
    cairo_save(cairo_);
    enterTopDownSpace(rect);
    // The layout was made under the transformation in force before the move and flip above, so it
    // has to be brought up to date before it is shown.
    pango_cairo_update_layout(cairo_, layout);
    setColour(labelColour());
    cairo_move_to(cairo_, 0, 0);
    pango_cairo_show_layout(cairo_, layout);
    cairo_restore(cairo_);
}

void CairoContext::drawText(const platform::AttributedString& text, platform::Rect rect,
                            platform::TextLayout layout) {
    auto pangoLayout = text_.layoutFor(cairo_, text);
    // Pango takes widths in units of 1 / PANGO_SCALE point. A negative width is raised to 0
    // because Pango reads -1 as no width limit at all.
    pango_layout_set_width(pangoLayout.get(),
                           static_cast<int>(std::lround(std::max(rect.width, 0.0) * PANGO_SCALE)));
    pango_layout_set_alignment(pangoLayout.get(), pangoAlignment(layout.alignment));
    if (layout.truncatesTail) {
        pango_layout_set_ellipsize(pangoLayout.get(), PANGO_ELLIPSIZE_END);
        pango_layout_set_height(pangoLayout.get(), -1);  // one line per paragraph
    } else {
        pango_layout_set_wrap(pangoLayout.get(), PANGO_WRAP_WORD);
    }
    showLayout(pangoLayout.get(), rect);
}

void CairoContext::drawTextAt(const platform::AttributedString& text, platform::Point origin) {
    auto pangoLayout = text_.layoutFor(cairo_, text);
    // No width is set on this layout, so lines break only where the text itself breaks them. The
    // measured height matters in an unflipped context, where the top edge is found from origin.y
    // plus the height.
    PangoRectangle logical;
    pango_layout_get_extents(pangoLayout.get(), nullptr, &logical);
    showLayout(pangoLayout.get(),
               {origin.x, origin.y, static_cast<double>(logical.width) / PANGO_SCALE,
                static_cast<double>(logical.height) / PANGO_SCALE});
}

void CairoContext::drawSurface(cairo_surface_t* surface, platform::Rect rect) {
    int pixelsWide = cairo_image_surface_get_width(surface);
    int pixelsHigh = cairo_image_surface_get_height(surface);
    // Cairo reports a size of 0 for a surface that is not an image surface. An empty rectangle
    // would make the scale below impossible to invert.
    if (pixelsWide <= 0 || pixelsHigh <= 0 || rect.width <= 0 || rect.height <= 0) return;
    cairo_save(cairo_);
    enterTopDownSpace(rect);
    cairo_scale(cairo_, rect.width / pixelsWide, rect.height / pixelsHigh);
    // A source is fixed to the transformation in force when it is set, so this has to come after
    // the scale for one surface pixel to fill one unit.
    cairo_set_source_surface(cairo_, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_GOOD);
    // The filter reads past the outer pixels when it scales: padding gives it more of the same
    // there, where by default it would blend in transparency and leave the edges part see-through.
    cairo_pattern_set_extend(cairo_get_source(cairo_), CAIRO_EXTEND_PAD);
    cairo_rectangle(cairo_, 0, 0, pixelsWide, pixelsHigh);
    cairo_fill(cairo_);
    cairo_restore(cairo_);
}

void drawSurface(platform::GraphicsContext& context, cairo_surface_t* surface,
                 platform::Rect rect) {
    if (auto* cairoContext = dynamic_cast<CairoContext*>(&context)) {
        cairoContext->drawSurface(surface, rect);
    }
}

}  // namespace linuxhost::draw
