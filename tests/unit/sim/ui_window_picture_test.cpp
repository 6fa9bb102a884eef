// The pictures the host draws of the program's windows, and the alpha animation it records.
#include <functional>
#include <memory>
#include <string>

#include "drawing_fixture.h"
#include "platform/linux/drawing_loader.h"
#include "ui_fixture.h"

namespace {

using nlohmann::json;
using test::pixelAt;
using test::Rgba;

constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba green{0, 255, 0, 255};
constexpr Rgba transparent{0, 0, 0, 0};

// Fills a rectangle of its own space and counts how often it is drawn.
class FillingView : public platform::View {
public:
    FillingView(bool flipped, platform::Rect fill, platform::Colour colour)
        : flipped_(flipped), fill_(fill), colour_(colour) {}

    bool isFlipped() const override { return flipped_; }
    void draw(platform::GraphicsContext& context) override {
        ++draws;
        context.fill(platform::Path::roundedRect(fill_, 0, 0), colour_);
    }

    int draws = 0;

private:
    bool flipped_;
    platform::Rect fill_;
    platform::Colour colour_;
};

class WindowPictureTest : public test::UITest {
protected:
    std::filesystem::path picture(const platform::Window& window) const {
        return outFolder() / ("window-" + std::to_string(window.windowNumber()) + ".png");
    }
    // The picture as pixels, one pixel to the unit.
    std::unique_ptr<platform::Bitmap> pixels(const platform::Window& window) {
        if (!drawing_) drawing_ = linuxhost::loadDrawing();
        auto image = drawing_->loadImage(picture(window).string());
        if (!image) return nullptr;
        return drawing_->rasterise(*image, 1);
    }

private:
    std::unique_ptr<platform::Drawing> drawing_;
};

TEST_F(WindowPictureTest, DrawsTheViewTreeAtTwicePointSize) {
    host();
    auto window = ui().makeWindow({300, 200, 100, 50}, {});
    // A flipped content view: red 5 below its top; an unflipped subview: green at its bottom.
    auto content = std::make_shared<FillingView>(true, platform::Rect{10, 5, 20, 10},
                                                 platform::Colour{1, 0, 0, 1});
    content->frame = {0, 0, 100, 50};
    auto child = std::make_shared<FillingView>(false, platform::Rect{0, 0, 10, 10},
                                               platform::Colour{0, 1, 0, 1});
    child->frame = {50, 10, 20, 20};
    content->subviews = {child};
    window->setContentView(content);
    window->orderFrontRegardless();

    auto bitmap = pixels(*window);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->pixelsWide(), 200);
    EXPECT_EQ(bitmap->pixelsHigh(), 100);
    // Pixel coordinates from the top-left corner, two to the point.
    EXPECT_EQ(pixelAt(*bitmap, 2 * 20, 2 * 10), red);
    EXPECT_EQ(pixelAt(*bitmap, 2 * 20, 2 * 4), transparent);
    // The child's frame is in its flipped parent's space: 10 down; its own space is y-up, so
    // its fill sits in its lower half, 20 to 30 down.
    EXPECT_EQ(pixelAt(*bitmap, 2 * 55, 2 * 25), green);
    EXPECT_EQ(pixelAt(*bitmap, 2 * 55, 2 * 15), transparent);
    EXPECT_EQ(pixelAt(*bitmap, 2 * 65, 2 * 25), transparent);
    EXPECT_FALSE(content->needsDisplay() || child->needsDisplay());
}

TEST_F(WindowPictureTest, DrawsAgainOnlyWhenTheContentOfAShownWindowChanges) {
    host();
    auto window = ui().makeWindow({0, 0, 40, 30}, {});
    auto view = std::make_shared<FillingView>(true, platform::Rect{0, 0, 10, 10},
                                              platform::Colour{1, 0, 0, 1});
    view->frame = {0, 0, 40, 30};
    window->setContentView(view);
    // Off screen nobody sees it: drawn when it comes on screen.
    EXPECT_FALSE(std::filesystem::exists(picture(*window)));
    window->orderFrontRegardless();
    ASSERT_TRUE(std::filesystem::exists(picture(*window)));
    EXPECT_EQ(view->draws, 1);

    // Nothing of what the window shows changes.
    std::filesystem::remove(picture(*window));
    window->orderFrontRegardless();
    window->setAlpha(0.5);
    window->setCollectionBehavior(1);
    window->setFrame({100, 100, 40, 30}, true);
    EXPECT_EQ(view->draws, 1);
    EXPECT_FALSE(std::filesystem::exists(picture(*window)));

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a view needs display", [&] { view->setNeedsDisplay(); }},
        {"a new size",
         [&] {
             window->setFrame({100, 100, 60, 20}, true);
         }},
        {"a content view", [&] { window->setContentView(view); }},
    };
    int draws = 1;
    for (auto& c : cases) {
        c.change();
        EXPECT_EQ(view->draws, ++draws) << c.name;
        EXPECT_TRUE(std::filesystem::exists(picture(*window))) << c.name;
        std::filesystem::remove(picture(*window));
    }
    // The content view took the window's new size.
    EXPECT_EQ(view->frame, (platform::Rect{0, 0, 60, 20}));

    // Changes while ordered out are drawn once, on ordering in.
    window->orderOut();
    view->setNeedsDisplay();
    window->setFrame({100, 100, 50, 20}, true);
    EXPECT_EQ(view->draws, draws);
    window->orderFrontRegardless();
    EXPECT_EQ(view->draws, draws + 1);
    EXPECT_TRUE(std::filesystem::exists(picture(*window)));
}

TEST_F(WindowPictureTest, AWindowOfNoSizeHasNoPicture) {
    host();
    auto window = ui().makeWindow({0, 0, 0, 0}, {});
    auto view = std::make_shared<FillingView>(true, platform::Rect{0, 0, 10, 10},
                                              platform::Colour{1, 0, 0, 1});
    window->setContentView(view);
    view->setNeedsDisplay();
    EXPECT_EQ(view->draws, 0);
    EXPECT_FALSE(std::filesystem::exists(picture(*window)));
}

TEST(WindowPictureWithoutOutput, NothingIsDrawn) {
    sim::HostOptions options;
    options.world = json::object();
    options.clock = std::make_shared<sim::ManualClock>();
    auto host = sim::makeHost(options);
    auto window = host->ui().makeWindow({0, 0, 40, 30}, {});
    auto view = std::make_shared<FillingView>(true, platform::Rect{0, 0, 10, 10},
                                              platform::Colour{1, 0, 0, 1});
    window->setContentView(view);
    view->setNeedsDisplay();
    EXPECT_EQ(view->draws, 0);
}

TEST_F(WindowPictureTest, AnAlphaAnimationIsRecordedAndEndsAtOnce) {
    host();
    auto window = ui().makeWindow({0, 0, 40, 30}, {});
    window->setAlpha(0);
    window->animateAlpha(1, 0.12);
    EXPECT_EQ(window->alpha(), 1);
    auto animations = events("animateAlpha");
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_EQ(animations[0]["window"], window->windowNumber());
    EXPECT_EQ(animations[0]["from"], 0.0);
    EXPECT_EQ(animations[0]["to"], 1.0);
    EXPECT_EQ(animations[0]["duration"], 0.12);
    EXPECT_EQ(state()["windows"][0]["alpha"], 1.0);
}

}  // namespace
