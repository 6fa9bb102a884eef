/*
 * Draws a logo of three coloured panels with the product name in two lines to their right.
 * brandLogo measures the text once and derives the sizes from the wanted height; the drawing
 * closure holds copies of the results, so it can run after brandLogo has returned. Only the text
 * colour is left open until then.
 */
#include "menubar/brand_logo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace menubar {
namespace {

constexpr const char* productName = "Quorvane Lisket";

// The mark is drawn in a 624 × 562 design space and scaled to the logo's height.
constexpr platform::Size designSize{624, 562};
// Font size and gap are fractions of the logo's height: at 52 points they are 20.8 and 13.52.
constexpr double fontSizeRatio = 0.4;
constexpr double gapRatio = 0.26;
constexpr double kerning = -0.4;
constexpr double lineSpacing = 0.92;

struct Shape {
    std::array<platform::Point, 4> points;
    std::uint32_t rgb;
};
constexpr std::array<Shape, 3> mark{{
    {{{{0, 0}, {162, 92}, {162, 471}, {0, 562}}}, 0x4D2AB0},
    {{{{172, 0}, {332, 91}, {332, 471}, {172, 562}}}, 0x6A3EE8},
    {{{{341, 0}, {624, 162}, {624, 401}, {341, 562}}}, 0x9772F8},
}};

platform::Colour colourFromRGB(std::uint32_t rgb) {
    // For 0x6A3EE8, a shift of 16 leaves 0x6A = 106, which becomes about 0.42.
    auto byte = [&](int shift) { return static_cast<double>((rgb >> shift) & 0xff) / 255; };
    return {byte(16), byte(8), byte(0), 1};
}

// The product name broken at its space, first word above second.
std::vector<std::string> wordmarkLines() {
    std::string name = productName;
    // The name must contain a space. Without one, npos + 1 wraps to 0 and both lines would hold
    // the whole name.
    auto space = name.find(' ');
    return {name.substr(0, space), name.substr(space + 1)};
}

// Measuring and drawing both build their text here, so the measured width has the same font and
// kerning as what is drawn.
platform::AttributedString wordmarkLine(const std::string& text, platform::Font font,
                                        std::optional<platform::Colour> colour) {
    return {{platform::TextRun{text, font, colour, std::nullopt, kerning}}};
}

}  // namespace

std::shared_ptr<const platform::Image> brandLogo(platform::Drawing& drawing, double height) {
    platform::Font font{fontSizeRatio * height, platform::FontWeight::bold};
    auto lines = wordmarkLines();
    double textWidth = 0;
    for (auto& line : lines) {
        textWidth =
            std::max(textWidth, std::ceil(drawing.measure(wordmarkLine(line, font, {})).width));
    }
    double scale = height / designSize.height;
    double gap = gapRatio * height;
    double textX = designSize.width * scale + gap;
    double width = std::ceil(textX + textWidth) + 2;
    auto metrics = drawing.metrics(font);
    double lineHeight = metrics.ascender - metrics.descender;
    // Centres both lines as one block. With a height of 52 and a line height of 25, lines are 23
    // apart and start at y 3 and 26. A third line would need the 2 changed too.
    double firstLineY = (height - 2 * lineSpacing * lineHeight) / 2;

    auto draw = [=](platform::GraphicsContext& context) {
        for (auto& shape : mark) {
            std::vector<platform::Point> points;
            for (auto& point : shape.points) points.push_back({point.x * scale, point.y * scale});
            context.fill(platform::Path::polygon(points), colourFromRGB(shape.rgb));
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            context.drawTextAt(wordmarkLine(lines[i], font, context.labelColour()),
                               platform::Point{textX, firstLineY + i * lineSpacing * lineHeight});
        }
    };
    return std::make_shared<platform::DrawnImage>(platform::Size{width, height}, draw);
}

}  // namespace menubar
