/*
 * Paints one view's labels from a band and a list of pills, keeping nothing between calls. The
 * band goes down first and the pills follow in list order, so a later pill covers an earlier one
 * where they overlap. For each pill the text is measured first, because the measured width decides
 * the rectangle that then places the fill, the edge and the text.
 */
#include "labels/draw_tags.h"

#include <algorithm>
#include <cmath>

#include "menubar/palette.h"

namespace labels {

namespace {

constexpr platform::Colour bandFill = platform::Colour::white(0.11, 1.0);
constexpr platform::Colour bandEdge = platform::Colour::white(1.0, 0.16);
// A band that starts above the view (the tab style) shows only its lower corners.
constexpr double tabBandRadius = 16;

constexpr double labelFontSize = 12.5;
constexpr double pillHeight = 20;
constexpr double pillRadius = 10;
constexpr double textAllowance = 20;
constexpr double textInset = 8;
constexpr double textNudgeUp = 0.5;

void drawBand(platform::GraphicsContext& context, const platform::Rect& band) {
    // Half the height turns the ends into half circles: a band 40 high gets a radius of 20. A band
    // starting above the view gets the fixed 16 instead.
    double radius = band.minY() < 0 ? tabBandRadius : band.height / 2;
    auto path = platform::Path::roundedRect(band, radius, radius);
    context.fill(path, bandFill);
    path.lineWidth = 1.0;
    context.stroke(path, bandEdge);
}

void drawPill(platform::GraphicsContext& context, platform::Drawing& drawing, const Pill& pill) {
    platform::TextRun run{
        pill.text,
        platform::Font{labelFontSize,
                       pill.plain ? platform::FontWeight::regular : platform::FontWeight::semibold},
        platform::Colour::white(1.0, pill.plain ? 0.78 : 1.0)};
    platform::AttributedString text{{run}};
    auto measured = drawing.measure(text);
    auto rect = pillRect(pill, measured.width);
    auto path = platform::Path::roundedRect(rect, pillRadius, pillRadius);
    if (!pill.plain) context.fill(path, menubar::tagColour(pill.colour));
    // A plain pill has no edge unless it is current, when the 2-point white outline is all that
    // marks it. Coloured pills that are not current get a faint 1-point edge.
    if (!pill.plain || pill.current) {
        path.lineWidth = pill.current ? 2.0 : 1.0;
        context.stroke(path, platform::Colour::white(1.0, pill.current ? 1.0 : 0.22));
    }
    // The insets take 16 points while pillRect adds 20, so a pill within its limits leaves slack:
    // text 50.3 wide gives a pill of 51 + 20 = 71 and a text rectangle of 55.
    platform::Rect textRect{rect.minX() + textInset,
                            rect.midY() - measured.height / 2 - textNudgeUp,
                            rect.width - 2 * textInset, measured.height};
    context.drawText(text, textRect, {platform::TextAlignment::centre, true});
}

}  // namespace

platform::Rect pillRect(const Pill& pill, double textWidth) {
    // The upper limit is applied last, so maxWidth wins when minWidth is larger. Swapping the two
    // would let a pill outgrow its slot.
    double width =
        std::min(pill.maxWidth, std::max(std::ceil(textWidth) + textAllowance, pill.minWidth));
    // Whole-point origins keep the edges crisp; the width stays as it is.
    return {std::round(pill.center.x - width / 2), std::round(pill.center.y - pillHeight / 2),
            width, pillHeight};
}

void drawTags(platform::GraphicsContext& context, platform::Drawing& drawing,
              const std::optional<platform::Rect>& band, const std::vector<Pill>& pills) {
    if (pills.empty()) return;
    if (band) drawBand(context, *band);
    for (auto& pill : pills) drawPill(context, drawing, pill);
}

}  // namespace labels
