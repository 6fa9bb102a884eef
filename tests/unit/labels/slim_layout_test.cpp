/*
 * Checks where slimLayout puts a slim bar's pills and what each pill shows, by calling it on a
 * simulated host and comparing numbers. The fixture measures the label texts with that same host,
 * so the expected slots and margins follow the text system instead of fixed figures. Style and
 * capsule height are written to the host's defaults before the call, since the layout reads them
 * from there. Names and colours arrive as maps keyed by space. The result is absent when the
 * labels do not fit or do not match the spaces one to one.
 */
#include "labels/slim_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/sim_host.h"
#include "support/files.h"

namespace {

using labels::Pill;
using platform::Rect;

// Has to agree with the font slimLayout measures in, because slots() rebuilds the widths from it;
// another size would upset the fit and centring checks.
constexpr platform::Font barFont{14, platform::FontWeight::regular};

// The number also makes the default title, which a coloured but unnamed pill shows: 2 gives
// "Desktop 2".
model::Space desktop(const std::string& key, int number) {
    return {key, true, number, "Desktop " + std::to_string(number)};
}

// Desktops d1 to d4, the second one shown.
model::DisplayInfo fourDesktops() {
    return {"D1", {desktop("d1", 1), desktop("d2", 2), desktop("d3", 3), desktop("d4", 4)}, "d2"};
}

const std::vector<std::string> fourLabels{"Mail", "Code", "Music", "Notes"};

// A simulated machine of its own per test: its user defaults live in the test's home folder,
// and its text system measures the labels as it would draw them.
class SlimLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(home.path().empty());
        sim::HostOptions options;
        options.home = home.path().string();
        options.clock = std::make_shared<sim::ManualClock>();
        host = sim::makeHost(std::move(options));
    }

    // Hands over the host's own defaults and drawing, so a value set through host->defaults() has
    // to be in place before this call.
    std::optional<labels::SlimLayout> layout(const Rect& bar,
                                             const std::vector<std::string>& labels,
                                             const model::DisplayInfo& info,
                                             const store::Map& names = {},
                                             const store::Map& colours = {}) {
        return labels::slimLayout(bar, labels, info, names, colours, host->defaults(),
                                  host->drawing());
    }

    // The slots the labels take: each text's width plus 24.
    std::vector<double> slots(const std::vector<std::string>& labels) {
        std::vector<double> widths;
        for (auto& label : labels)
            widths.push_back(host->drawing().measure(label, barFont).width + 24);
        return widths;
    }
    // Width of the whole group of pills, from which the tests derive both the fit and the left
    // margin.
    double total(const std::vector<std::string>& labels) {
        auto widths = slots(labels);
        return std::accumulate(widths.begin(), widths.end(), 0.0);
    }

    // Declared before the host and so destroyed after it: the host does not outlive the folder
    // object its home path came from.
    testsupport::TemporaryFolder home{"slim-layout"};
    std::unique_ptr<sim::SimHost> host;
};

TEST_F(SlimLayoutTest, LabelsFitOnlyWhenNarrowerThanTheBarLessItsReserve) {
    model::DisplayInfo info{"D1", {desktop("d1", 1), desktop("d2", 2), desktop("d3", 3)}, "d1"};
    std::vector<std::string> labels{"Desktop 1", "Desktop 2", "Desktop 3"};
    double needed = total(labels);
    // Text widths come in fractions of a power of two, so the sums below are exact.
    ASSERT_EQ(needed + 120 - 120, needed);

    // The comparison is strict: a bar exactly 120 wider than the labels is refused, one a single
    // point wider than that is accepted.
    EXPECT_FALSE(layout({0, 0, needed + 120, 130}, labels, info));
    EXPECT_TRUE(layout({0, 0, needed + 121, 130}, labels, info));
}

TEST_F(SlimLayoutTest, PillsTakeTheirSlotsSideBySideCentredInTheBar) {
    Rect bar{300, 40, 900, 130};
    auto result = layout(bar, fourLabels, fourDesktops());
    ASSERT_TRUE(result);

    auto widths = slots(fourLabels);
    // Equal margins on both sides: labels totalling 500 would start at (900 - 500) / 2 = 200.
    double x = (bar.width - total(fourLabels)) / 2;
    ASSERT_EQ(result->pills.size(), fourLabels.size());
    for (std::size_t i = 0; i < widths.size(); ++i) {
        SCOPED_TRACE(fourLabels[i]);
        auto& pill = result->pills[i];
        // Strip coordinates: the bar's left edge is the strip's.
        EXPECT_DOUBLE_EQ(pill.center.x, x + widths[i] / 2);
        // Each pill may fill its slot but for 2 on either side, which keeps neighbours at least 4
        // apart.
        EXPECT_DOUBLE_EQ(pill.maxWidth, widths[i] - 4);
        EXPECT_EQ(pill.minWidth, 0);
        x += widths[i];
    }
}

struct CapsuleCase {
    std::optional<platform::Value> stored;
    double height;
};

TEST_F(SlimLayoutTest, CapsuleHeightComesFromTheDefaultsWithinItsRange) {
    // Both ends, 24 and 80, are accepted; a value just outside goes back to 40, not to the nearer
    // end, and so does text without a number.
    const CapsuleCase cases[] = {
        {{}, 40},
        {platform::Value(24.0), 24},
        {platform::Value(80.0), 80},
        {platform::Value(56.5), 56.5},
        {platform::Value(23.9), 40},
        {platform::Value(80.1), 40},
        // As a terminal writes it.
        {platform::Value("60"), 60},
        {platform::Value("tall"), 40},
    };
    Rect bar{0, 500, 900, 130};
    double groupLeft = (bar.width - total(fourLabels)) / 2;
    for (auto& c : cases) {
        SCOPED_TRACE(c.height);
        // The cases share one host, so each has to overwrite the value left by the one before.
        host->defaults().set("slimCapsuleHeight", c.stored ? *c.stored : platform::Value());
        auto result = layout(bar, fourLabels, fourDesktops());
        ASSERT_TRUE(result);
        // For h = 40 the strip starts at 500 + 53 - 20 - 4 = 529 and is 48 high; a pill centre of
        // 24 inside it lands on 553, the band's middle.
        double h = c.height;
        // The band is centred on the line 53 below the bar's top, the strip 4 beyond it.
        EXPECT_EQ(result->strip, (Rect{0, 500 + 53 - h / 2 - 4, 900, h + 8}));
        EXPECT_EQ(result->band, (Rect{groupLeft - 4, 4, total(fourLabels) + 8, h}));
        for (auto& pill : result->pills) EXPECT_EQ(pill.center.y, h / 2 + 4);
    }
}

TEST_F(SlimLayoutTest, TabStyleHangsTheBandFromAboveTheStrip) {
    Rect bar{100, 30, 900, 130};
    double groupLeft = (bar.width - total(fourLabels)) / 2;
    host->defaults().set("slimStyle", platform::Value("tab"));
    host->defaults().set("slimCapsuleHeight", platform::Value(60.0));

    auto result = layout(bar, fourLabels, fourDesktops());
    ASSERT_TRUE(result);
    // The strip starts at the bar's top here, so the pill centre of 53 is the same line as in the
    // capsule style.
    EXPECT_EQ(result->strip, (Rect{100, 30, 900, 73}));
    // From -24 the band runs 93 down to 69, 4 short of the strip's bottom; whatever lies above 0
    // is outside the strip.
    EXPECT_EQ(result->band, (Rect{groupLeft - 6, -24, total(fourLabels) + 12, 93}));
    for (auto& pill : result->pills) EXPECT_EQ(pill.center.y, 53);
}

TEST_F(SlimLayoutTest, OnlyTheExactWordTabSelectsTheTabStyle) {
    for (auto* style : {"Tab", "tabs", " tab", ""}) {
        SCOPED_TRACE(style);
        host->defaults().set("slimStyle", platform::Value(style));
        auto result = layout({0, 0, 900, 130}, fourLabels, fourDesktops());
        ASSERT_TRUE(result);
        // 48 is the capsule strip at its default height, 40 + 8; the tab strip is 73.
        EXPECT_EQ(result->strip.height, 48);
    }
}

TEST_F(SlimLayoutTest, NamesAndColoursDecideEachPillsTextColourAndStyle) {
    model::DisplayInfo info{
        "D1",
        {desktop("named", 1), desktop("coloured", 2), desktop("bare", 3), desktop("both", 4),
         desktop("emptyName", 5), desktop("emptyNameColoured", 6)},
        "both"};
    std::vector<std::string> labels{"A", "B", "C", "D", "E", "F"};
    // An empty name works like a missing one: with a colour the pill shows the default title,
    // without one it shows its label and is plain.
    store::Map names{
        {"named", "Mail"}, {"both", "Code"}, {"emptyName", ""}, {"emptyNameColoured", ""}};
    store::Map colours{{"coloured", "teal"}, {"both", "red"}, {"emptyNameColoured", "blue"}};

    auto result = layout({0, 0, 1200, 130}, labels, info, names, colours);
    ASSERT_TRUE(result);

    struct Expected {
        std::string text;
        std::string colour;
        bool current;
        bool plain;
    };
    // In the order of info.spaces. "C" and "E" are the labels passed in, while the coloured spaces
    // show "Desktop 2" and "Desktop 6" instead of "B" and "F".
    const Expected expected[] = {
        {"Mail", "grey", false, false}, {"Desktop 2", "teal", false, false},
        {"C", "grey", false, true},     {"Code", "red", true, false},
        {"E", "grey", false, true},     {"Desktop 6", "blue", false, false},
    };
    ASSERT_EQ(result->pills.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(info.spaces[i].key);
        auto& pill = result->pills[i];
        EXPECT_EQ(pill.text, expected[i].text);
        EXPECT_EQ(pill.colour, expected[i].colour);
        EXPECT_EQ(pill.current, expected[i].current);
        EXPECT_EQ(pill.plain, expected[i].plain);
    }
}

TEST_F(SlimLayoutTest, NoPillIsCurrentWhenTheCurrentKeyMatchesNoSpace) {
    auto info = fourDesktops();
    info.currentKey = "elsewhere";
    auto result = layout({0, 0, 900, 130}, fourLabels, info);
    ASSERT_TRUE(result);
    for (auto& pill : result->pills) EXPECT_FALSE(pill.current) << pill.text;
}

TEST_F(SlimLayoutTest, AbsentWithoutOneLabelPerSpace) {
    Rect bar{0, 0, 900, 130};
    EXPECT_FALSE(layout(bar, {}, fourDesktops()));
    // Zero labels for zero spaces do agree in number, yet there is still no layout.
    EXPECT_FALSE(layout(bar, {}, model::DisplayInfo{"D1", {}, ""}));
    // Four labels fit a bar of 900 in the tests above, so these three are refused for their
    // number, not their width.
    EXPECT_FALSE(layout(bar, {"Mail", "Code", "Music"}, fourDesktops()));
    EXPECT_FALSE(layout(bar, {"Mail", "Code", "Music", "Notes", "More"}, fourDesktops()));
}

}  // namespace
