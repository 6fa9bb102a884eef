// The labels over an expanded bar, as a pure step: bar, thumbnails and desktops in, strip and
// pills out.
#include "labels/thumbnail_labels.h"

#include <gtest/gtest.h>

namespace {

using labels::Pill;
using platform::Rect;

const model::DisplayInfo info{"D1",
                              {{"U1", true, 1, "Desktop 1"},
                               {"U2", true, 2, "Desktop 2"},
                               {"U3", true, 3, "Desktop 3"},
                               {"app:com.apple.Safari", false, 0, "Safari"}},
                              "U2"};

// A bar at `y` with four 200 x 120 thumbnails 40 below its top, the last one `lastBottomExtra`
// taller.
labels::BarScan barAt(double x, double y, double lastBottomExtra = 0) {
    labels::BarScan bar{{x, y, 1512, 200}, {}};
    for (int i = 0; i < 4; ++i)
        bar.items.push_back(
            {x + 100 + 300.0 * i, y + 40, 200, 120 + (i == 3 ? lastBottomExtra : 0)});
    return bar;
}

TEST(ThumbnailLabels, APillUnderEachNamedOrColouredThumbnail) {
    const store::Map names{{"U1", "Mail"}, {"U2", ""}, {"app:com.apple.Safari", "Web"}};
    const store::Map colours{{"U2", "teal"}};
    auto labels = labels::thumbnailLabels(barAt(0, 0), info, names, colours);
    EXPECT_EQ(labels.strip, (Rect{0, 160 - 26, 1512, 26}));
    EXPECT_FALSE(labels.band);
    // Desktop 3 has neither; an empty name counts as none, so Desktop 2 shows its colour.
    ASSERT_EQ(labels.pills.size(), 3u);
    EXPECT_EQ(labels.pills[0], (Pill{{200, 14}, 194, 86, "Mail", "grey", false, false}));
    EXPECT_EQ(labels.pills[1], (Pill{{500, 14}, 194, 86, "Desktop 2", "teal", true, false}));
    // A full-screen space's pill is as wide as it may be.
    EXPECT_EQ(labels.pills[2], (Pill{{1100, 14}, 194, 194, "Web", "grey", false, false}));
}

TEST(ThumbnailLabels, TheStripEndsAtTheLowestThumbnailWhereverTheBarIs) {
    const store::Map names{{"U1", "Mail"}};
    const struct {
        const char* what;
        labels::BarScan bar;
        Rect strip;
        double pillY;
    } cases[] = {
        {"at the origin", barAt(0, 0), {0, 134, 1512, 26}, 14},
        // Every y negative: the bottom is the thumbnails', not 0.
        {"on a display above", barAt(0, -1080), {0, -1080 + 134, 1512, 26}, 14},
        {"on a display to the left", barAt(-1512, 0), {-1512, 134, 1512, 26}, 14},
        // The strip follows the lowest thumbnail; a pill still hangs 12 above its own one's
        // bottom.
        {"one thumbnail lower", barAt(0, -500, 20), {0, -500 + 154, 1512, 26}, 160 - 12 - 154},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto labels = labels::thumbnailLabels(c.bar, info, names, {});
        EXPECT_EQ(labels.strip, c.strip);
        ASSERT_EQ(labels.pills.size(), 1u);
        EXPECT_EQ(labels.pills[0].center, (platform::Point{200, c.pillY}));
    }
}

}  // namespace
