/*
 * Checks the palette entry by entry, then the lookup of a colour by id, then the titles built from
 * both. A title is read as two text runs, the coloured dot first and the text second. Two greys
 * are kept apart: a title without a colour, or with "grey", gets a mid grey dot, while an id that
 * matches nothing gets the palette's own darker grey.
 */
#include "menubar/palette.h"

#include <gtest/gtest.h>

namespace {

using menubar::dotTitle;
using menubar::palette;
using menubar::tagColour;
using platform::Colour;
using platform::Font;

Colour rgb(int red, int green, int blue) {
    // The 255.0 divisors keep the fraction; integer division would turn each channel below 255
    // into 0.
    return {red / 255.0, green / 255.0, blue / 255.0, 1.0};
}

TEST(Palette, NineSwatchesInOrderWithGreyFirst) {
    struct Row {
        const char* id;
        const char* label;
        Colour color;
    };
    const Row expected[] = {
        {"grey", "Gray", rgb(43, 43, 45)},       {"red", "Red", rgb(201, 48, 44)},
        {"orange", "Orange", rgb(204, 106, 10)}, {"gold", "Gold", rgb(166, 124, 0)},
        {"green", "Green", rgb(35, 134, 63)},    {"teal", "Teal", rgb(11, 133, 133)},
        {"blue", "Blue", rgb(31, 111, 235)},     {"purple", "Purple", rgb(122, 73, 214)},
        {"pink", "Pink", rgb(201, 56, 143)},
    };
    // Fatal on a mismatch, because the loop indexes expected by the palette's size and a longer
    // palette would read past the array.
    ASSERT_EQ(palette.size(), std::size(expected));
    for (std::size_t i = 0; i < palette.size(); ++i) {
        EXPECT_EQ(palette[i].id, expected[i].id) << i;
        EXPECT_EQ(palette[i].label, expected[i].label) << i;
        EXPECT_EQ(palette[i].color, expected[i].color) << i;
    }
    // 43 / 255 written out, so that this check does not lean on the rgb helper.
    EXPECT_DOUBLE_EQ(palette[0].color.red, 0.16862745098039217);
    EXPECT_EQ(menubar::paletteIds(),
              (std::vector<std::string>{"grey", "red", "orange", "gold", "green", "teal", "blue",
                                        "purple", "pink"}));
}

TEST(Palette, TagColourMatchesIdsExactlyElseGrey) {
    struct Case {
        std::optional<std::string_view> id;
        Colour colour;
    };
    const Case cases[] = {
        {"red", rgb(201, 48, 44)},       {"pink", rgb(201, 56, 143)}, {"grey", rgb(43, 43, 45)},
        {"Red", rgb(43, 43, 45)},        {"red ", rgb(43, 43, 45)},   {"", rgb(43, 43, 45)},
        {std::nullopt, rgb(43, 43, 45)},
    };
    for (auto& c : cases) EXPECT_EQ(tagColour(c.id), c.colour) << c.id.value_or("(absent)");
}

TEST(DotTitle, ColouredDotThenTextInTheMenuFont) {
    const Font menuFont{14};
    const Colour midGrey{0.5, 0.5, 0.5, 1.0};
    struct Case {
        std::optional<std::string_view> colour;
        Colour dot;
    };
    // "violet" is no palette id, so its dot takes the fallback 43, 43, 45 and not the mid grey of
    // an absent colour.
    const Case cases[] = {
        {std::nullopt, midGrey},
        {"grey", midGrey},
        {"teal", rgb(11, 133, 133)},
        {"violet", rgb(43, 43, 45)},
    };
    for (auto& c : cases) {
        auto title = dotTitle("Mail", c.colour, menuFont);
        ASSERT_EQ(title.runs.size(), 2u);
        // With the 14-point menu font the dot is set at 17 points and shifted by -1.
        EXPECT_EQ(title.runs[0], (platform::TextRun{"\u25CF", Font{17}, c.dot, -1.0}))
            << c.colour.value_or("(absent)");
        // The text takes the menu's own text colour.
        EXPECT_EQ(title.runs[1],
                  (platform::TextRun{"  Mail", menuFont, std::nullopt, std::nullopt}))
            << c.colour.value_or("(absent)");
    }
}

TEST(DotTitle, EmptyTextKeepsTheDotAndTwoSpaces) {
    EXPECT_EQ(dotTitle("", "red", Font{13}).plainText(), "\u25CF  ");
}

}  // namespace
