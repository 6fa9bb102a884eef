// Drawing into bitmaps and measuring text, read back pixel by pixel: where things land, their
// colours, the bitmap's way up, and PNG bytes that decode to the same picture.
#include <optional>
#include <string>

#include "host/host_fixture.h"
#include "support/files.h"

namespace conformance {

namespace {

using platform::Colour;
using platform::Font;
using platform::FontWeight;
using platform::Path;
using platform::Rect;

// Colour management and antialiasing may move a component by a few steps of 255.
constexpr double tolerance = 0.03;

void expectColour(const Colour& actual, const Colour& expected) {
    EXPECT_NEAR(actual.red, expected.red, tolerance);
    EXPECT_NEAR(actual.green, expected.green, tolerance);
    EXPECT_NEAR(actual.blue, expected.blue, tolerance);
    EXPECT_NEAR(actual.alpha, expected.alpha, tolerance);
}

bool isClear(const Colour& pixel) {
    return pixel.alpha < tolerance;
}

constexpr Colour orange{0.9, 0.5, 0.1, 1};
constexpr Colour blue{0.1, 0.3, 0.8, 1};

class HostDrawing : public HostTest {
protected:
    platform::Drawing& drawing() { return host().drawing(); }
};

// A pill of 40 by 20 points at two pixels to the point, its lower half over-painted: the
// bitmap's context has y growing upward, while pixel rows count from the top.
TEST_F(HostDrawing, APillLandsWhereItWasDrawnInItsColours) {
    auto bitmap = drawing().makeBitmap(80, 40, {40, 20});
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->pixelsWide(), 80);
    EXPECT_EQ(bitmap->pixelsHigh(), 40);
    bitmap->render([](platform::GraphicsContext& context) {
        EXPECT_FALSE(context.isFlipped());
        context.fill(Path::roundedRect({0, 0, 40, 20}, 10, 10), orange);
        context.fill(Path::roundedRect({10, 0, 20, 5}, 0, 0), blue);
    });
    SCOPED_TRACE("pixels");
    expectColour(bitmap->pixel(40, 16), orange);  // the middle
    expectColour(bitmap->pixel(4, 20), orange);   // near the left end's middle
    expectColour(bitmap->pixel(40, 36), blue);    // the bottom strip, in the bottom rows
    expectColour(bitmap->pixel(40, 3), orange);   // not in the top rows
    // The rounded corners are left clear.
    for (auto [x, y] : {std::pair{0, 0}, {79, 0}, {0, 39}, {79, 39}})
        EXPECT_TRUE(isClear(bitmap->pixel(x, y))) << x << ", " << y;
}

TEST_F(HostDrawing, PixelsReadBackWithoutPremultiplyingAndOutsideAsClearBlack) {
    auto bitmap = drawing().makeBitmap(4, 4, {4, 4});
    ASSERT_NE(bitmap, nullptr);
    EXPECT_TRUE(isClear(bitmap->pixel(1, 1))) << "a new bitmap is clear";
    constexpr Colour halfOrange{1, 0.5, 0, 0.5};
    bitmap->render([&](platform::GraphicsContext& context) {
        context.fill(Path::roundedRect({0, 0, 4, 4}, 0, 0), halfOrange);
    });
    expectColour(bitmap->pixel(1, 1), halfOrange);
    for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 4}})
        EXPECT_EQ(bitmap->pixel(x, y), (Colour{0, 0, 0, 0})) << x << ", " << y;
    EXPECT_EQ(drawing().makeBitmap(0, 4, {0, 4}), nullptr);
}

TEST_F(HostDrawing, PngBytesDecodeBackToTheSamePicture) {
    auto bitmap = drawing().makeBitmap(30, 20, {30, 20});
    ASSERT_NE(bitmap, nullptr);
    bitmap->render([](platform::GraphicsContext& context) {
        context.fill(Path::roundedRect({0, 0, 30, 20}, 0, 0), blue);
        context.fill(Path::oval({5, 5, 10, 10}), orange);
    });
    auto png = bitmap->pngData();
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    testsupport::TemporaryFolder folder("korvel-conformance");
    auto path = (folder.path() / "picture.png").string();
    testsupport::writeFile(path, *png);
    auto image = drawing().loadImage(path);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (platform::Size{30, 20}));
    auto decoded = drawing().rasterise(*image, 1);
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->pixelsWide(), 30);
    ASSERT_EQ(decoded->pixelsHigh(), 20);
    for (auto [x, y] : {std::pair{10, 10}, {25, 5}, {2, 18}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        expectColour(decoded->pixel(x, y), bitmap->pixel(x, y));
    }

    testsupport::writeFile(folder.path() / "not.png", "not a picture");
    EXPECT_EQ(drawing().loadImage((folder.path() / "not.png").string()), nullptr);
}

// Text is laid out from the top edge of its rectangle, whichever way the context's y grows.
TEST_F(HostDrawing, TextIsDrawnFromTheTopOfItsRectangle) {
    auto bitmap = drawing().makeBitmap(120, 80, {120, 80});
    ASSERT_NE(bitmap, nullptr);
    bitmap->render([](platform::GraphicsContext& context) {
        context.drawText({{platform::TextRun{"Mail", Font{20}, Colour{1, 0, 0, 1}}}},
                         Rect{0, 0, 120, 80});
    });
    int inkTop = 0, inkBottom = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            if (!isClear(bitmap->pixel(x, y))) ++(y < 40 ? inkTop : inkBottom);
    EXPECT_GT(inkTop, 0) << "the text was drawn";
    EXPECT_EQ(inkBottom, 0);
}

TEST_F(HostDrawing, MeasuredTextHasSizeAndGrowsWithItsTextAndFont) {
    Font font{13};
    auto short_ = drawing().measure("Mail", font);
    EXPECT_GT(short_.width, 0);
    EXPECT_GT(short_.height, 0);
    EXPECT_GT(drawing().measure("Mail and Messages", font).width, short_.width);
    EXPECT_GT(drawing().measure("Mail", Font{26}).width, short_.width);
    EXPECT_GT(drawing().measure("Mail", Font{13, FontWeight::bold}).width, short_.width);
    EXPECT_GT(drawing().measure("Mail\nMessages", font).height, short_.height)
        << "one line per paragraph";

    auto metrics = drawing().metrics(font);
    EXPECT_GT(metrics.ascender, 0);
    EXPECT_LT(metrics.descender, 0);
}

}  // namespace

}  // namespace conformance
