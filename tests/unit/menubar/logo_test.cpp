/*
 * Draws the two logos and compares their sizes and chosen pixels with the geometry they are meant
 * to have. Both are rasterised at four pixels per point, while samples are given in points for the
 * menu bar logo and in the mark's own design units for the brand logo. The brand logo's expected
 * width is worked out from measured text, so it follows the fonts of the drawing in use.
 */
#include <cmath>
#include <string>

#include "menubar/brand_logo.h"
#include "menubar/menu_bar_logo.h"
#include "unit/sim/drawing_fixture.h"

namespace {

using Logo = test::DrawingTest;
using test::pixelAt;
using test::Rgba;

constexpr Rgba transparent{0, 0, 0, 0};
constexpr Rgba black{0, 0, 0, 255};

TEST_F(Logo, MenuBarLogoIsOneTemplateImageOfThreeStrokedPanels) {
    menubar::MenuBarLogo owner;
    auto logo = owner.image();
    EXPECT_EQ(owner.image(), logo);  // made once, then kept
    EXPECT_EQ(logo->size(), (platform::Size{19.35, 15.2}));
    EXPECT_TRUE(logo->isTemplate());
    EXPECT_EQ(logo->accessibilityDescription(), "Quorvane Lisket");

    auto bitmap = drawing().rasterise(*logo, 4);
    keep(*bitmap, "menu-bar-logo");
    // Samples sit on the middle of a stroke or well clear of one. The first panel's left stroke is
    // centred on 0.8 and covers 0.2 to 1.4, so 0.8 is black and 2.7 is empty.
    struct Sample {
        const char* where;
        platform::Point point;  // points from the top-left corner
        Rgba expected;
    };
    // Panel points are shifted by 0.8 before drawing, and the strokes are 1.2 wide.
    Sample samples[] = {
        {"first panel, left edge", {0.8, 7.6}, black},
        {"first panel, inside", {2.7, 7.6}, transparent},
        {"first panel, right edge", {4.55, 7.6}, black},
        {"between the first two panels", {5.5, 7.6}, transparent},
        {"second panel, left edge", {6.45, 7.6}, black},
        {"third panel, slanted top edge", {14.0, 2.4}, black},
        {"third panel, inside", {15.0, 7.6}, transparent},
        {"third panel, right edge", {18.55, 7.6}, black},
        {"third panel, bottom corner", {12.1, 14.4}, black},
        {"right of the third panel's short edge", {18.55, 2.0}, transparent},
        {"below the panels", {2.7, 15.1}, transparent},
    };
    for (auto& sample : samples) {
        EXPECT_EQ(pixelAt(*bitmap, sample.point.x, sample.point.y), sample.expected)
            << sample.where;
    }
}

// Weight and kerning have to equal those of the logo's text, or the expected width below would be
// off.
double kernedBoldWidth(platform::Drawing& drawing, const std::string& text, double size) {
    platform::TextRun run{text, platform::Font{size, platform::FontWeight::bold}, {}, {}, -0.4};
    return drawing.measure(platform::AttributedString{{run}}).width;
}

TEST_F(Logo, BrandLogoIsAsWideAsTheMarkTheGapAndTheLongerLineRoundedUp) {
    for (double height : {52.0, 26.0}) {
        SCOPED_TRACE(height);
        // Each line is rounded up before the longer one is taken, and the sum is rounded up once
        // more below.
        double textWidth = std::max(std::ceil(kernedBoldWidth(drawing(), "Quorvane", 0.4 * height)),
                                    std::ceil(kernedBoldWidth(drawing(), "Lisket", 0.4 * height)));
        auto logo = menubar::brandLogo(drawing(), height);
        EXPECT_EQ(logo->size().height, height);
        // At height 52 the mark is about 57.74 wide and the gap 13.52; with a text width of 60
        // that makes 131.26, rounded up to 132, plus 2 gives 134.
        EXPECT_EQ(logo->size().width,
                  std::ceil(624 * height / 562 + 0.26 * height + textWidth) + 2);
        EXPECT_FALSE(logo->isTemplate());
    }
    EXPECT_EQ(menubar::brandLogo(drawing())->size().height, 52);
}

TEST_F(Logo, BrandLogoFillsTheMarkAndWritesTwoLinesInTheLabelColour) {
    auto logo = menubar::brandLogo(drawing());
    auto bitmap = drawing().rasterise(*logo, 4);
    keep(*bitmap, "brand-logo");
    // The design is 562 units high and drawn 52 points high, so (252, 281) lands at about (23.3,
    // 26).
    double s = 52.0 / 562;
    struct Sample {
        const char* where;
        platform::Point point;  // design space of the mark
        Rgba expected;
    };
    Sample samples[] = {
        {"left shape", {81, 281}, {77, 42, 176, 255}},
        {"left shape, near its slanted top", {150, 110}, {77, 42, 176, 255}},
        {"gap after the left shape", {167, 281}, transparent},
        {"middle shape", {252, 281}, {106, 62, 232, 255}},
        {"gap after the middle shape", {336.5, 281}, transparent},
        {"right shape", {482, 281}, {151, 114, 248, 255}},
        {"above the right shape's slanted top", {600, 60}, transparent},
    };
    for (auto& sample : samples) {
        EXPECT_EQ(pixelAt(*bitmap, sample.point.x * s, sample.point.y * s), sample.expected)
            << sample.where;
    }

    // The text starts after the mark and the gap; two lines, one in each half, centred together.
    int textLeft = static_cast<int>(4 * (624 * s + 0.26 * 52));
    int inkTop = -1, inkBottom = -1, inkRight = -1, blackPixels = 0;
    int middle = bitmap->pixelsHigh() / 2, inkAboveMiddle = 0, inkBelowMiddle = 0;
    for (int y = 0; y < bitmap->pixelsHigh(); ++y) {
        for (int x = 0; x < bitmap->pixelsWide(); ++x) {
            // Skips the mark, with two pixels to spare for its soft edge. Ink from column 233 up
            // to `textLeft` at 285 is still examined and fails, so the gap is checked too.
            if (!test::inked(*bitmap, x, y) || x < 4 * 624 * s + 2) continue;
            EXPECT_GE(x, textLeft);
            // Rows run downwards, so the first inked row is kept as the top while the bottom is
            // overwritten until the last.
            if (inkTop < 0) inkTop = y;
            inkBottom = y;
            inkRight = std::max(inkRight, x);
            (y < middle ? inkAboveMiddle : inkBelowMiddle)++;
            if (test::bytes(bitmap->pixel(x, y)) == black) ++blackPixels;
        }
    }
    EXPECT_GT(blackPixels, 100);
    EXPECT_GT(inkAboveMiddle, 100);
    EXPECT_GT(inkBelowMiddle, 100);
    // Compares the empty rows above and below the text, allowing 24 pixels, or six points, of
    // difference.
    EXPECT_NEAR(inkTop, bitmap->pixelsHigh() - 1 - inkBottom, 4 * 6);
    EXPECT_LT(inkRight, bitmap->pixelsWide() - 4);  // the two spare points stay clear
}

}  // namespace
