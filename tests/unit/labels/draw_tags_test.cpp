#include "labels/draw_tags.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "labels/pill.h"
#include "menubar/palette.h"
#include "unit/sim/drawing_fixture.h"

namespace {

using labels::Pill;
using labels::pillRect;
using test::bytes;
using test::nearly;
using test::pixelAt;
using test::Rgba;

constexpr Rgba transparent{0, 0, 0, 0};
constexpr Rgba white{255, 255, 255, 255};
// White 0.11.
constexpr Rgba bandFill{28, 28, 28, 255};

Pill pill(platform::Point center, std::string text, std::string colour, bool current = false,
          bool plain = false, double maxWidth = 200, double minWidth = 0) {
    return {center, maxWidth, minWidth, std::move(text), std::move(colour), current, plain};
}

TEST(PillRect, WidthIsTheTextPlusItsAllowanceWithinTheLimits) {
    struct Case {
        double textWidth, minWidth, maxWidth, width;
    };
    const Case cases[] = {
        {50.2, 86, 200, 86},  // the minimum wins
        {50.2, 0, 200, 71},   // 50.2 rounds up to 51, plus 20
        {50.2, 86, 60, 60},   // the maximum wins over the minimum
        {51, 0, 200, 71},     // a whole width is not rounded up again
        {0, 0, 200, 20},     {300, 0, 200, 200},
    };
    for (auto& c : cases) {
        Pill p = pill({100, 24}, "", "blue", false, false, c.maxWidth, c.minWidth);
        EXPECT_EQ(pillRect(p, c.textWidth).width, c.width)
            << c.textWidth << " in [" << c.minWidth << ", " << c.maxWidth << "]";
    }
}

TEST(PillRect, OriginRoundsHalfAwayFromZeroAndTheWidthStays) {
    struct Case {
        platform::Point center;
        double width;  // from the limits: minimum and maximum both this
        platform::Rect rect;
    };
    const Case cases[] = {
        {{100.5, 24}, 71, {65, 14, 71, 20}},      // 100.5 - 35.5 = 65.0
        {{100.25, 24}, 71, {65, 14, 71, 20}},     // 64.75 rounds to 65
        {{100, 24.5}, 71, {65, 15, 71, 20}},      // 64.5 and 14.5 round up
        {{100, 24.4}, 70.5, {65, 14, 70.5, 20}},  // 64.75; the width keeps its half
        {{0.5, -0.5}, 72, {-36, -11, 72, 20}},    // -35.5 and -10.5 round away from zero
    };
    for (auto& c : cases) {
        Pill p = pill(c.center, "", "blue", false, false, c.width, c.width);
        EXPECT_EQ(pillRect(p, 10), c.rect) << c.center.x << ", " << c.center.y;
    }
}

class DrawTags : public test::DrawingTest {
protected:
    static constexpr platform::Size canvas{400, 80};

    // Draws into a flipped space of `canvas` points at two pixels to the point.
    std::unique_ptr<platform::Bitmap> drawn(const std::optional<platform::Rect>& band,
                                            const std::vector<Pill>& pills) {
        return drawnFlipped(canvas, [&](platform::GraphicsContext& context) {
            labels::drawTags(context, drawing(), band, pills);
        });
    }
    // Where drawTags puts the pill, its text measured as drawTags measures it.
    platform::Rect placed(const Pill& p) {
        platform::Font font{
            12.5, p.plain ? platform::FontWeight::regular : platform::FontWeight::semibold};
        return pillRect(p, drawing().measure(p.text, font).width);
    }
};

// Light enough to be the white label text over any palette fill or the band.
bool textInk(const Rgba& c) {
    return c.red > 150 && c.green > 150 && c.alpha > 200;
}

// Whether any pixel in the rectangle (points) is text ink.
bool inkIn(const platform::Bitmap& bitmap, const platform::Rect& rect) {
    for (int y = static_cast<int>(rect.minY() * 2); y < static_cast<int>(rect.maxY() * 2); ++y)
        for (int x = static_cast<int>(rect.minX() * 2); x < static_cast<int>(rect.maxX() * 2); ++x)
            if (textInk(bytes(bitmap.pixel(x, y)))) return true;
    return false;
}

TEST_F(DrawTags, PillsOverTheBand) {
    platform::Rect band{10, 4, 380, 40};
    std::vector<Pill> pills{
        pill({80, 24}, "Mail", "blue", true),
        pill({180, 24}, "Notes", "red"),
        pill({270, 24}, "Desktop 3", "grey", false, true),
        pill({350, 24}, "Desktop 4", "teal", true, true),
    };
    auto bitmap = drawn(band, pills);
    keep(*bitmap, "draw-tags-band-and-pills");

    // The band: filled, with a faint edge half outside it.
    EXPECT_EQ(pixelAt(*bitmap, 30, 12), bandFill);
    EXPECT_TRUE(nearly(pixelAt(*bitmap, 200, 3.75), {255, 255, 255, 41}))
        << pixelAt(*bitmap, 200, 3.75);
    EXPECT_EQ(pixelAt(*bitmap, 200, 3.25), transparent);

    auto mail = placed(pills[0]);
    auto notes = placed(pills[1]);
    auto plain = placed(pills[2]);
    auto plainCurrent = placed(pills[3]);

    // Filled with the palette colour, clear of edge and text near the left end.
    EXPECT_EQ(pixelAt(*bitmap, mail.minX() + 4, mail.midY()), bytes(menubar::tagColour("blue")));
    EXPECT_EQ(pixelAt(*bitmap, notes.minX() + 4, notes.midY()), bytes(menubar::tagColour("red")));
    // The current pill's edge is solid white and 2 wide; another's is white at 0.22 and 1 wide,
    // here over the band: 0.11 * 0.78 + 0.22.
    EXPECT_EQ(pixelAt(*bitmap, mail.midX(), mail.minY() - 0.75), white);
    EXPECT_TRUE(nearly(pixelAt(*bitmap, notes.midX(), notes.minY() - 0.25), {78, 78, 78, 255}))
        << pixelAt(*bitmap, notes.midX(), notes.minY() - 0.25);
    EXPECT_EQ(pixelAt(*bitmap, notes.midX(), notes.minY() - 0.75), bandFill);

    // A plain pill has no fill and no edge; a plain current one has the edge only.
    EXPECT_EQ(pixelAt(*bitmap, plain.minX() + 4, plain.midY()), bandFill);
    EXPECT_EQ(pixelAt(*bitmap, plain.midX(), plain.minY() - 0.25), bandFill);
    EXPECT_EQ(pixelAt(*bitmap, plainCurrent.minX() + 4, plainCurrent.midY()), bandFill);
    EXPECT_EQ(pixelAt(*bitmap, plainCurrent.midX(), plainCurrent.minY() - 0.75), white);

    // Every label's text is drawn inside its pill.
    for (auto& rect : {mail, notes, plain, plainCurrent})
        EXPECT_TRUE(inkIn(*bitmap, {rect.minX() + 8, rect.minY() + 3, rect.width - 16, 14}))
            << rect.minX();
}

TEST_F(DrawTags, APillIsAsWideAsItsMeasuredText) {
    // Without a band and with a faint edge, the fill shows exactly where the pill ends.
    for (const char* text : {"Mail", "Desktop 12", "A rather longer name"}) {
        Pill p = pill({200, 40}, text, "green");
        auto bitmap = drawn(std::nullopt, {p});
        auto rect = placed(p);
        auto green = bytes(menubar::tagColour("green"));
        EXPECT_EQ(pixelAt(*bitmap, rect.minX() - 1, rect.midY()), transparent) << text;
        EXPECT_EQ(pixelAt(*bitmap, rect.minX() + 1.5, rect.midY()), green) << text;
        EXPECT_EQ(pixelAt(*bitmap, rect.maxX() - 2, rect.midY()), green) << text;
        EXPECT_EQ(pixelAt(*bitmap, rect.maxX() + 1, rect.midY()), transparent) << text;
    }
}

TEST_F(DrawTags, ALongTextEndsInAnEllipsisInsideThePill) {
    Pill p = pill({120, 40}, "A desktop whose name is far too long to fit", "purple", false, false,
                  90, 0);
    auto bitmap = drawn(std::nullopt, {p});
    keep(*bitmap, "draw-tags-truncated");
    auto rect = placed(p);
    ASSERT_EQ(rect.width, 90);
    // The text keeps to its room, 8 in from each end.
    EXPECT_FALSE(inkIn(*bitmap, {rect.minX(), rect.minY(), 7.5, 20}));
    EXPECT_FALSE(inkIn(*bitmap, {rect.maxX() - 7.5, rect.minY(), 7.5, 20}));

    // It ends in dots on the baseline: its last 4 points have ink low down and none higher up.
    double right = 0;
    for (double x = rect.minX(); x < rect.maxX(); x += 0.5)
        if (inkIn(*bitmap, {x, rect.minY() + 2, 0.5, 16})) right = x + 0.5;
    ASSERT_GT(right, rect.maxX() - 20);
    platform::Font font{12.5, platform::FontWeight::semibold};
    double textTop = rect.midY() - drawing().measure(p.text, font).height / 2 - 0.5;
    double baseline = textTop + drawing().metrics(font).ascender;
    EXPECT_TRUE(inkIn(*bitmap, {right - 4, baseline - 2, 4, 2}));
    EXPECT_FALSE(inkIn(*bitmap, {right - 4, textTop, 4, baseline - 3.5 - textTop}));
}

TEST_F(DrawTags, TheBandIsACapsuleUnlessItStartsAboveTheView) {
    struct Case {
        platform::Rect band;
        double radius;
    };
    const Case cases[] = {
        {{10, 4, 380, 40}, 20},    // the capsule style
        {{10, -24, 380, 93}, 16},  // the tab style: only its lower corners show
        {{10, 0, 380, 30}, 15},    // touching the top is not above it
    };
    // A plain pill without text draws nothing, so only the band shows.
    std::vector<Pill> pills{pill({200, 20}, "", "grey", false, true)};
    for (auto& c : cases) {
        auto bitmap = drawn(c.band, pills);
        auto expected = drawnFlipped(canvas, [&](platform::GraphicsContext& context) {
            auto path = platform::Path::roundedRect(c.band, c.radius, c.radius);
            context.fill(path, platform::Colour::white(0.11, 1.0));
            context.stroke(path, platform::Colour::white(1.0, 0.16));
        });
        EXPECT_EQ(bitmap->pngData(), expected->pngData()) << c.band.y;
    }
    keep(*drawn(cases[1].band, {pill({200, 24}, "Desktop 1", "grey", true, true)}),
         "draw-tags-tab-band");
}

TEST_F(DrawTags, NoPillsDrawNothingNotEvenTheBand) {
    auto bitmap = drawn(platform::Rect{10, 4, 380, 40}, {});
    for (int y = 0; y < bitmap->pixelsHigh(); y += 3)
        for (int x = 0; x < bitmap->pixelsWide(); x += 3)
            ASSERT_EQ(bytes(bitmap->pixel(x, y)), transparent) << x << ", " << y;
}

TEST_F(DrawTags, AnUnknownColourFillsWithThePalettesFirst) {
    Pill p = pill({200, 40}, "Mail", "magenta");
    auto bitmap = drawn(std::nullopt, {p});
    auto rect = placed(p);
    EXPECT_EQ(pixelAt(*bitmap, rect.minX() + 4, rect.midY()), bytes(menubar::palette[0].color));
}

}  // namespace
