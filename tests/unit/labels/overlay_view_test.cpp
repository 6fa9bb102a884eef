/*
 * Checks that the overlay view asks for a redraw only when its pills or band really change, and
 * that it draws the same as a direct call of drawTags. Each change case takes a fresh view that
 * already holds pills and a band, applies the change twice and compares the count kept by the
 * display it is shown in. The drawing test renders both ways and compares the PNG data.
 */
#include "labels/overlay_view.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "labels/draw_tags.h"
#include "unit/sim/drawing_fixture.h"

namespace {

using labels::OverlayView;
using labels::Pill;

// One current and one not, so a case can move the current mark between them and leave the rest
// alone.
const std::vector<Pill> shown{{{80, 24}, 200, 0, "Mail", "blue", true, false},
                              {{180, 24}, 200, 0, "Notes", "red", false, false}};

// Where a view is shown, counting the redraws it is asked for.
struct CountingDisplay : platform::ViewDisplay {
    void viewNeedsDisplay(platform::View&) override { ++redraws; }
    int redraws = 0;
};

class OverlayViewTest : public test::DrawingTest {
protected:
    // A view showing `shown` over a band, counting the redraws it asks for from then on.
    OverlayView& view() {
        // Each call replaces the view and its display, so a reference from an earlier call is no
        // longer valid and the count starts again at 0.
        view_ = std::make_unique<OverlayView>(drawing());
        view_->setPills(shown);
        view_->setBand(platform::Rect{10, 4, 380, 40});
        // The display comes after the setters, so redraws they ask for are not counted.
        display_ = std::make_shared<CountingDisplay>();
        view_->showIn(display_);
        return *view_;
    }
    int redraws() const { return display_->redraws; }

private:
    std::unique_ptr<OverlayView> view_;
    std::shared_ptr<CountingDisplay> display_;
};

TEST_F(OverlayViewTest, RedrawsOnlyWhenThePillsChange) {
    struct Case {
        const char* name;
        void (*change)(std::vector<Pill>&);
        int redraws;
    };
    const Case cases[] = {
        {"an equal list", [](std::vector<Pill>&) {}, 0},
        {"only current moves",
         [](std::vector<Pill>& p) { p[0].current = false, p[1].current = true; }, 1},
        {"a centre", [](std::vector<Pill>& p) { p[1].center.x += 0.5; }, 1},
        {"a colour", [](std::vector<Pill>& p) { p[1].colour = "green"; }, 1},
        {"plain", [](std::vector<Pill>& p) { p[1].plain = true; }, 1},
        {"one fewer", [](std::vector<Pill>& p) { p.pop_back(); }, 1},
        {"none", [](std::vector<Pill>& p) { p.clear(); }, 1},
    };
    for (auto& c : cases) {
        auto& v = view();
        auto pills = shown;
        c.change(pills);
        v.setPills(pills);
        v.setPills(pills);  // the same again: nothing more to draw
        EXPECT_EQ(redraws(), c.redraws) << c.name;
        EXPECT_EQ(v.pills(), pills) << c.name;
    }
}

TEST_F(OverlayViewTest, RedrawsOnlyWhenTheBandChanges) {
    struct Case {
        const char* name;
        std::optional<platform::Rect> band;
        int redraws;
    };
    const Case cases[] = {
        {"the same band", platform::Rect{10, 4, 380, 40}, 0},
        {"moved", platform::Rect{10, 5, 380, 40}, 1},
        {"absent", std::nullopt, 1},
    };
    for (auto& c : cases) {
        auto& v = view();
        v.setBand(c.band);
        // A repeat of the value just set: a changed band must still count 1, not 2.
        v.setBand(c.band);
        EXPECT_EQ(redraws(), c.redraws) << c.name;
        EXPECT_EQ(v.band(), c.band) << c.name;
    }
}

TEST_F(OverlayViewTest, DrawsItsBandAndPillsTopDown) {
    auto& v = view();
    // Below, draw() gets a flipped context whatever the view says, so the view's own flag needs
    // this separate check.
    EXPECT_TRUE(v.isFlipped());
    auto flippedBitmap = [&](const std::function<void(platform::GraphicsContext&)>& draw) {
        return drawnFlipped({400, 80}, draw)->pngData();
    };
    auto drawnByView = flippedBitmap([&](platform::GraphicsContext& c) { v.draw(c); });
    auto drawnDirectly = flippedBitmap([&](platform::GraphicsContext& c) {
        labels::drawTags(c, drawing(), platform::Rect{10, 4, 380, 40}, shown);
    });
    EXPECT_EQ(drawnByView, drawnDirectly);
}

}  // namespace
