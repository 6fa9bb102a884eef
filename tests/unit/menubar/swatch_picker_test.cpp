/*
 * Tests the row of swatches on its own, without a view around it. The first tests cover selection,
 * by constructor, click and setter, and count redraw requests through a handler. The drawing test
 * renders the row to a bitmap and samples single pixels of each swatch. Both parts rest on the
 * same geometry: nine cells of 30 by 30 points, each with a circle of radius 11 at its centre.
 */
#include "menubar/swatch_picker.h"

#include <string>
#include <vector>

#include "menubar/palette.h"
#include "unit/sim/drawing_fixture.h"

namespace {

using menubar::SwatchPicker;
using test::pixelAt;
using test::Rgba;

TEST(SwatchPicker, StartsOnAPaletteIdOrGrey) {
    struct Case {
        const char* given;
        const char* selected;
    };
    // Ids match exactly, so "Teal" is as unknown as "magenta" and both start on grey.
    for (auto [given, selected] : {Case{"teal", "teal"}, Case{"grey", "grey"}, Case{"Teal", "grey"},
                                   Case{"", "grey"}, Case{"magenta", "grey"}}) {
        EXPECT_EQ(SwatchPicker(given).selected(), selected) << given;
    }
}

TEST(SwatchPicker, IsARowOfNineCirclesWithTheirLabelsAsTooltips) {
    SwatchPicker picker("grey");
    EXPECT_EQ(picker.frame(), (platform::Rect{0, 0, 270, 30}));
    auto areas = picker.tooltipAreas();
    ASSERT_EQ(areas.size(), menubar::palette.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        // The last circle, i = 8, starts at 4 + 240 = 244 and ends at 266, which leaves 4 points
        // before the row's end at 270.
        EXPECT_EQ(areas[i].rect, (platform::Rect{4 + 30.0 * i, 4, 22, 22})) << i;
        EXPECT_EQ(areas[i].text, menubar::palette[i].label) << i;
    }
    // The label is spelled "Gray" although the id is "grey".
    EXPECT_EQ(areas.front().text, "Gray");
}

TEST(SwatchPicker, ClickSelectsTheCircleWhoseCellHoldsThePoint) {
    struct Case {
        platform::Point click;
        const char* selected;  // "teal" means unchanged
    };
    // The cell index is x / 30 rounded down: 195 gives 6, which is blue, and 165 gives 5, which is
    // teal itself. The picker starts on teal, so that last case is a hit that changes nothing.
    const Case cases[] = {
        {{15, 15}, "grey"},  // centre of the first circle
        {{0, 0}, "grey"},    // corner of its cell, outside the circle
        {{27, 15}, "grey"},  // the gap's first half belongs to the left circle
        {{29.99, 29.99}, "grey"}, {{30, 15}, "red"},  // ... its second half to the right one
        {{33, 0}, "red"},         {{165, 15}, "teal"},
        {{195, 4}, "blue"},       {{269.9, 29.9}, "pink"},  // last cell's far corner
        {{270, 15}, "teal"},                                // right of the row
        {{-0.1, 15}, "teal"},                               // left of it
        {{15, 30}, "teal"},                                 // below it
        {{15, -0.1}, "teal"},                               // above it
    };
    for (auto& c : cases) {
        SwatchPicker picker("teal");
        int redraws = 0;
        picker.setNeedsDisplayHandler([&] { ++redraws; });
        picker.mouseDown(c.click);
        EXPECT_EQ(picker.selected(), c.selected) << c.click.x << "," << c.click.y;
        // The edges at 0 belong to the row, those at 270 and 30 do not. A hit asks for one redraw
        // even when it lands on the swatch already selected.
        bool hit = c.click.x >= 0 && c.click.x < 270 && c.click.y >= 0 && c.click.y < 30;
        EXPECT_EQ(redraws, hit ? 1 : 0) << c.click.x << "," << c.click.y;
    }
}

TEST(SwatchPicker, SettingTheSelectionAsksForARedraw) {
    SwatchPicker picker("grey");
    int redraws = 0;
    picker.setNeedsDisplayHandler([&] { ++redraws; });
    picker.setSelected("blue");
    EXPECT_EQ(picker.selected(), "blue");
    picker.setSelected("blue");
    // Setting the same id a second time still asks for a redraw.
    EXPECT_EQ(redraws, 2);
}

using SwatchPickerDrawing = test::DrawingTest;

TEST_F(SwatchPickerDrawing, DrawsEachSwatchWithAnEdgeAndRingsTheSelectedOne) {
    SwatchPicker picker("teal");
    auto frame = picker.frame();
    // Two pixels per point, so a 1-point edge covers two pixels. The samples below are given in
    // points.
    auto bitmap = drawing().makeBitmap(2 * 270, 2 * 30, {frame.width, frame.height});
    bitmap->render([&](platform::GraphicsContext& context) { picker.draw(context); });
    keep(*bitmap, "swatch-row-teal");

    constexpr Rgba transparent{0, 0, 0, 0};
    constexpr Rgba black{0, 0, 0, 255};
    auto fill = [](std::size_t i) { return test::bytes(menubar::palette[i].color); };
    // White at alpha 0.35 over the swatch colour.
    auto edge = [&](std::size_t i) {
        auto c = fill(i);
        // For example, a channel of 43 becomes 43 + 212 * 0.35 = 117.2, rounded to 117.
        auto over = [](int v) { return static_cast<int>(std::lround(v + (255 - v) * 0.35)); };
        return Rgba{over(c.red), over(c.green), over(c.blue), 255};
    };
    for (std::size_t i = 0; i < menubar::palette.size(); ++i) {
        SCOPED_TRACE(menubar::palette[i].id);
        double centreX = 15 + 30.0 * i;
        bool selected = menubar::palette[i].id == "teal";
        // The centre is flat colour and must match exactly; the edge sample below may differ by 1,
        // since it comes from blending.
        EXPECT_EQ(pixelAt(*bitmap, centreX, 15), fill(i));
        // The 1-point edge between radii 10 and 11.
        EXPECT_PRED3(test::nearly, pixelAt(*bitmap, centreX - 10.4, 15), edge(i), 1);
        // The ring: 2 points wide around radius 13.5.
        EXPECT_EQ(pixelAt(*bitmap, centreX - 13.6, 15), selected ? black : transparent);
        // The same ring above the centre: 15 - 1.6 = 13.4 lies between its radii 12.5 and 14.5.
        // The outer radius stays under 15, so a ring never reaches into the next cell.
        EXPECT_EQ(pixelAt(*bitmap, centreX, 1.6), selected ? black : transparent);
        EXPECT_EQ(pixelAt(*bitmap, centreX - 11.9, 15), transparent);  // between edge and ring
    }
    // The row paints no background, so its corner stays clear.
    EXPECT_EQ(pixelAt(*bitmap, 0.2, 0.2), transparent);
}

}  // namespace
