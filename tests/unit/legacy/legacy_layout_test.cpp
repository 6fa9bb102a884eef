// The slim and full layouts of the legacy labels, with the simulated host's text measurement.
#include "legacy/legacy_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "unit/sim/drawing_fixture.h"

namespace {

using legacy::LegacyBar;
using platform::Rect;

model::DisplayInfo threeSpaces() {
    return {
        "D1",
        {{"U1", true, 1, "Desktop 1"}, {"U2", true, 2, "Desktop 2"}, {"F1", false, 0, "Safari"}},
        "U2"};
}

class LegacyLayout : public test::DrawingTest {
protected:
    legacy::LegacyLabels slim(const std::vector<Rect>& items,
                              std::vector<std::string> titles = {"", "Two", ""}) {
        return legacy::legacySlimLayout(items, titles, {0, 0, 1600, 1000}, threeSpaces(), names,
                                        colours, drawing());
    }
    double estimate(const std::string& text, bool plain) {
        platform::Font font{12.5,
                            plain ? platform::FontWeight::regular : platform::FontWeight::semibold};
        return std::ceil(drawing().measure(text, font).width) + 20;
    }

    store::Map names{{"U1", "Mail"}, {"U2", ""}};
    store::Map colours{{"F1", "teal"}};
};

TEST_F(LegacyLayout, SlimPillsSitInOneRowOverABandSpanningThem) {
    // Centres at 100, 180 and 300.
    auto labels = slim({{80, 500, 40, 30}, {160, 500, 40, 30}, {280, 500, 40, 30}});
    EXPECT_EQ(labels.strip, (Rect{0, 515 - 21, 1600, 42}));
    ASSERT_EQ(labels.pills.size(), 3u);
    const struct {
        double centre, maxWidth;
        const char* text;
        const char* colour;
        bool current, plain;
    } expected[] = {
        {100, 74, "Mail", "grey", false, false},
        // An empty name counts as none: the bar's own text, plainly.
        {180, 74, "Two", "grey", true, true},
        // Coloured but unnamed: its default title, not plain.
        {300, 114, "Safari", "teal", false, false},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        auto& pill = labels.pills[i];
        EXPECT_EQ(pill.center, (platform::Point{expected[i].centre, 21}));
        EXPECT_EQ(pill.maxWidth, expected[i].maxWidth);
        EXPECT_EQ(pill.minWidth, 0);
        EXPECT_EQ(pill.text, expected[i].text);
        EXPECT_EQ(pill.colour, expected[i].colour);
        EXPECT_EQ(pill.current, expected[i].current);
        EXPECT_EQ(pill.plain, expected[i].plain);
    }
    double left = std::min(80.0, 100 - std::min(74.0, estimate("Mail", false)) / 2);
    double right = std::max(320.0, 300 + std::min(114.0, estimate("Safari", false)) / 2);
    ASSERT_TRUE(labels.band);
    EXPECT_EQ(*labels.band, (Rect{left - 10, 4, right - left + 20, 34}));
}

TEST_F(LegacyLayout, SlimMaximumWidthsFollowTheNeighbours) {
    const struct {
        const char* what;
        std::vector<double> centres;
        std::vector<double> maxWidths;
    } cases[] = {
        {"a single item is capped", {520}, {394}},
        {"near neighbours", {100, 180, 300}, {74, 74, 114}},
        // The cap stands in for a missing neighbour only.
        {"a middle item between far neighbours", {100, 700, 1300}, {394, 594, 394}},
        {"crowded items still get 40", {10, 30, 50}, {40, 40, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Rect> items;
        for (double centre : c.centres) items.push_back({centre - 10, 10, 20, 30});
        auto labels = slim(items);
        std::vector<double> maxWidths;
        for (auto& pill : labels.pills) maxWidths.push_back(pill.maxWidth);
        EXPECT_EQ(maxWidths, c.maxWidths);
    }
}

TEST_F(LegacyLayout, SlimTextsAndTheBandKeepToTheRoomThereIs) {
    // A long text is held to the room there is.
    names["U1"] = std::string(60, 'W');
    auto crowded = slim({{0, 10, 20, 30}, {20, 10, 20, 30}, {40, 10, 20, 30}});
    EXPECT_LE(crowded.band->width, 100);
    // Unnamed, uncoloured and without a text from the bar: the default title.
    names.clear();
    EXPECT_EQ(
        slim({{0, 10, 40, 30}, {100, 10, 40, 30}, {200, 10, 40, 30}}, {"", "", ""}).pills[0].text,
        "Desktop 1");
}

TEST_F(LegacyLayout, FullPillsUnderNamedOrColouredThumbnails) {
    // 1600 x 1000: a 160-wide item has a 100-high picture; 30 to spare puts the label 115 down.
    std::vector<Rect> items{{100, 200, 160, 130}, {300, 200, 160, 130}, {500, 200, 160, 130}};
    auto labels =
        legacy::legacyFullLayout(items, {0, 0, 1600, 1000}, threeSpaces(), names, colours);
    EXPECT_EQ(labels.strip, (Rect{0, 315 - 14, 1600, 28}));
    EXPECT_FALSE(labels.band);
    ASSERT_EQ(labels.pills.size(), 2u);
    EXPECT_EQ(labels.pills[0], (labels::Pill{{180, 14}, 154, 86, "Mail", "grey", false, false}));
    // A full-screen space's pill is as wide as it may be.
    EXPECT_EQ(labels.pills[1], (labels::Pill{{580, 14}, 154, 154, "Safari", "teal", false, false}));

    // No room under the picture: the label goes 13 below the item, the lowest line wins.
    auto tight = legacy::legacyFullLayout({{100, 200, 160, 105}, {300, 180, 160, 110}},
                                          {0, 0, 1600, 1000}, threeSpaces(), names, colours);
    EXPECT_EQ(tight.strip.minY(), 305 + 13 - 14);
    // Narrow thumbnails keep 60 at the least.
    auto narrow = legacy::legacyFullLayout({{100, 200, 40, 130}}, {0, 0, 1600, 1000}, threeSpaces(),
                                           names, colours);
    EXPECT_EQ(narrow.pills.at(0).maxWidth, 60);
    EXPECT_EQ(narrow.pills.at(0).minWidth, 60);
}

TEST(PlacedItems, ItemsAllAboveASlimBarMoveDownByItsHeight) {
    LegacyBar above{{0, 100, 800, 50}, {{10, 60, 40, 41}, {60, 70, 40, 30}}, {"", ""}};
    EXPECT_EQ(legacy::placedItems(above),
              (std::vector<Rect>{{10, 110, 40, 41}, {60, 120, 40, 30}}));
    LegacyBar oneBelow = above;
    oneBelow.items[1].y = 75;
    EXPECT_EQ(legacy::placedItems(oneBelow), oneBelow.items);
    LegacyBar full{{0, 300, 800, 50}, {{10, 60, 160, 130}}, {""}};
    EXPECT_EQ(legacy::placedItems(full), full.items);
}

}  // namespace
