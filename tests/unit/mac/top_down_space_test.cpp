// Text and images are drawn in a flipped space at the rectangle's top-left corner: an unflipped
// context is turned upside down around the rectangle and says so, and all of it is undone after.
#include "platform/mac/rules/top_down_space.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs drawTopDown on a context that logs calls instead of painting, then compares the log with
// the expected sequence. The drawing callback and the test itself add their own entries to the
// same list, so it shows both the order of the steps and the flipped flag during and after
// drawing. Saved flags form a stack, as graphics states do.
class RecordingContext : public platform::GraphicsContext {
public:
    explicit RecordingContext(bool flipped) : flipped_(flipped) {}

    std::vector<std::string> calls;

    bool isFlipped() const override { return flipped_; }
    void setFlipped(bool flipped) override {
        flipped_ = flipped;
        calls.push_back(flipped ? "flipped" : "unflipped");
    }
    void saveState() override {
        saved_.push_back(flipped_);
        calls.push_back("save");
    }
    void restoreState() override {
        // Needs an earlier saveState, since back() on an empty vector is undefined.
        flipped_ = saved_.back();
        saved_.pop_back();
        calls.push_back("restore");
    }
    void translate(double dx, double dy) override {
        // std::to_string writes six decimals, hence "10.000000" in the expected calls.
        calls.push_back("translate " + std::to_string(dx) + " " + std::to_string(dy));
    }
    void scale(double sx, double sy) override {
        calls.push_back("scale " + std::to_string(sx) + " " + std::to_string(sy));
    }
    void fill(const platform::Path&, platform::Colour) override {}
    void stroke(const platform::Path&, platform::Colour) override {}
    void drawText(const platform::AttributedString&, platform::Rect,
                  platform::TextLayout) override {}
    void drawTextAt(const platform::AttributedString&, platform::Point) override {}
    platform::Colour labelColour() const override { return {}; }

private:
    bool flipped_;
    std::vector<bool> saved_;
};

// For the rectangle at 10, 20 of size 40 by 30, a flipped context only moves to y 20. In an
// unflipped one the top edge is at 20 + 30 = 50, so the origin goes there first and the y axis is
// then turned over. The order matters: scaling first would turn the translation over too.
TEST(TopDownSpace, FlippedAtTheTopLeftCornerThenAsBefore) {
    const struct {
        bool flipped;
        std::vector<std::string> expected;
    } cases[] = {
        {true,
         {"save", "translate 10.000000 20.000000", "draw flipped", "restore", "after flipped"}},
        {false,
         {"save", "translate 10.000000 50.000000", "scale 1.000000 -1.000000", "flipped",
          "draw flipped", "restore", "after unflipped"}},
    };
    for (const auto& c : cases) {
        RecordingContext context(c.flipped);
        mac::drawTopDown(context, {10, 20, 40, 30}, [&] {
            context.calls.push_back(context.isFlipped() ? "draw flipped" : "draw unflipped");
        });
        context.calls.push_back(context.isFlipped() ? "after flipped" : "after unflipped");
        EXPECT_EQ(context.calls, c.expected);
    }
}

}  // namespace
