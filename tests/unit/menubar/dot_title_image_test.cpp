/*
 * Renders menu titles made of a coloured dot and a text, and reads the colours back from the
 * pixels. A title goes from `dotTitle` through `textImage` to a bitmap at twice the size, where
 * `look` samples the dot and searches the rest for black text. The dot's width is measured first,
 * because it tells `look` where the dot ends and the text begins.
 */
#include <optional>
#include <string>

#include "menubar/palette.h"
#include "menubar/text_image.h"
#include "unit/sim/drawing_fixture.h"

namespace {

using DotTitleImage = test::DrawingTest;
using test::Rgba;

// The colour at the middle of the dot's ink and whether the text after it is in black.
struct Look {
    Rgba dot;
    bool blackText;
};

// Samples the centre of the box around the dot's ink, away from its blended edges: ink in columns
// 4 to 15 gives column 9. With no ink the box stays inverted and an uninked pixel is sampled.
Look look(const platform::Bitmap& bitmap, double dotWidth) {
    // The factor 2 must match the scale given to `rasterise` below.
    int dotEnd = static_cast<int>(2 * dotWidth);
    int top = bitmap.pixelsHigh(), bottom = -1, left = dotEnd, right = -1;
    bool blackText = false;
    for (int y = 0; y < bitmap.pixelsHigh(); ++y) {
        for (int x = 0; x < bitmap.pixelsWide(); ++x) {
            if (!test::inked(bitmap, x, y)) continue;
            if (x < dotEnd) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            } else if (test::bytes(bitmap.pixel(x, y)) == Rgba{0, 0, 0, 255}) {
                blackText = true;
            }
        }
    }
    return {test::bytes(bitmap.pixel((left + right) / 2, (top + bottom) / 2)), blackText};
}

TEST_F(DotTitleImage, ShowsTheDotInItsColourBeforeTheTextInTheLabelColour) {
    struct Case {
        const char* name;
        std::optional<std::string> colour;
        Rgba dot;
    };
    // No colour and "grey" look alike, but an unknown id gets a darker grey.
    const Case cases[] = {
        {"dot-title-teal", "teal", {11, 133, 133, 255}},
        {"dot-title-no-colour", std::nullopt, {128, 128, 128, 255}},
        {"dot-title-grey", "grey", {128, 128, 128, 255}},
        {"dot-title-unknown", "magenta", {43, 43, 45, 255}},
    };
    double dotWidth =
        drawing().measure("\u25CF", platform::Font{platform::menuFont.pointSize + 3}).width;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto title = menubar::dotTitle("Desktop 1", c.colour, platform::menuFont);
        auto image = menubar::textImage(drawing(), title);
        EXPECT_EQ(image->size(), drawing().measure(title));
        auto bitmap = drawing().rasterise(*image, 2);
        keep(*bitmap, c.name);
        auto seen = look(*bitmap, dotWidth);
        EXPECT_EQ(seen.dot, c.dot);
        EXPECT_TRUE(seen.blackText);
    }
}

TEST_F(DotTitleImage, RunsWithoutAFontTakeTheMenuFont) {
    platform::AttributedString bare{{platform::TextRun{"Desktop 1"}}};
    auto image = menubar::textImage(drawing(), bare);
    EXPECT_EQ(image->size(), drawing().measure("Desktop 1", platform::menuFont));
}

}  // namespace
