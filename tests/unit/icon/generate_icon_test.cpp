/*
 * Runs the icon generator with a command line built by hand and checks what it leaves in a
 * temporary folder. For each picture the size is read from the PNG header, then the file is loaded
 * and drawn to a bitmap of that many pixels. Colours are sampled at points given in the logo's own
 * coordinates or on a canvas of 1024 points, so one set of points serves every size. The failures
 * are checked by exit status alone.
 */
#include "icon/generate_icon.h"

#include <algorithm>
#include <string>
#include <vector>

#include "menubar/menu_bar_logo.h"
#include "platform/linux/drawing_loader.h"
#include "support/files.h"
#include "unit/sim/drawing_fixture.h"

namespace {

using Rgba = test::Rgba;

class GenerateIcon : public test::DrawingTest {
protected:
    // Puts the program's name in front, as argv has it, and returns the exit status. The name goes
    // in before any pointer is taken, because the insertion moves the strings. The pointers lead
    // into this function's own copy, which lasts until the call returns.
    int generate(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "generate-icon");
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        return icon::generateIcon(static_cast<int>(argv.size()), argv.data(),
                                  linuxhost::loadDrawing);
    }

    testsupport::TemporaryFolder folder_{"generate-icon"};
};

// A PNG's width and height, from its header.
std::pair<int, int> pngPixels(const std::string& bytes) {
    // Reads four bytes with the highest first, so 0, 0, 4, 0 gives 1024. A file that ends early
    // gives a smaller number, which then fails the size check, and nothing is read past its end.
    auto number = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = at; i < at + 4 && i < bytes.size(); ++i)
            value = value * 256 + static_cast<unsigned char>(bytes[i]);
        return value;
    };
    // A PNG starts with eight bytes of signature, then the length and type of the first chunk,
    // four bytes each. The width therefore begins at byte 16 and the height at byte 20.
    return {number(16), number(20)};
}

// Where a point of the menu-bar logo lands in the icon's 1024-point space: 560 points wide,
// centred on the tile, which is centred on the canvas.
platform::Point onIcon(platform::Point logoPoint) {
    double scale = 560 / menubar::menuBarLogoSize.width;
    // The logo's left edge lands at 512 - 280 = 232 and its right edge at 792. Both directions use
    // the same scale, so the logo keeps its proportions.
    return {512 - 280 + logoPoint.x * scale,
            512 - menubar::menuBarLogoSize.height * scale / 2 + logoPoint.y * scale};
}

int brightness(const Rgba& colour) {
    return colour.red + colour.green + colour.blue;
}

TEST_F(GenerateIcon, WritesEveryPictureOfTheIconSetAtItsSizeWithTheLogoOnTheTile) {
    auto iconSet = folder_.path() / "AppIcon.iconset";
    ASSERT_EQ(generate({iconSet.string()}), 0);

    std::vector<std::string> written;
    for (auto& entry : std::filesystem::directory_iterator(iconSet))
        written.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted to match the list
    // below. There the plain name precedes its @2x partner because a full stop sorts before the at
    // sign.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written,
              (std::vector<std::string>{
                  "icon_128x128.png", "icon_128x128@2x.png", "icon_16x16.png", "icon_16x16@2x.png",
                  "icon_256x256.png", "icon_256x256@2x.png", "icon_32x32.png", "icon_32x32@2x.png",
                  "icon_512x512.png", "icon_512x512@2x.png"}));

    const Rgba tile{106, 62, 232, 255}, white{255, 255, 255, 255};
    // The logo's vertical strokes, half way down its panels, and the tile between them.
    const std::vector<platform::Point> strokes{
        {0.8, 7.6}, {4.55, 7.6}, {6.45, 7.6}, {10.2, 7.6}, {18.55, 7.6}};
    const std::vector<platform::Point> tileBetween{{2.7, 7.6}, {15, 7.6}, {9.7, 1}};
    // The @2x pictures have twice the pixels their name gives, so some sizes occur under two
    // names.
    for (auto& [name, pixels] :
         std::vector<std::pair<std::string, int>>{{"icon_16x16.png", 16},
                                                  {"icon_16x16@2x.png", 32},
                                                  {"icon_32x32.png", 32},
                                                  {"icon_32x32@2x.png", 64},
                                                  {"icon_128x128.png", 128},
                                                  {"icon_128x128@2x.png", 256},
                                                  {"icon_256x256.png", 256},
                                                  {"icon_256x256@2x.png", 512},
                                                  {"icon_512x512.png", 512},
                                                  {"icon_512x512@2x.png", 1024}}) {
        SCOPED_TRACE(name);
        auto path = iconSet / name;
        ASSERT_EQ(pngPixels(testsupport::readFile(path)), std::make_pair(pixels, pixels));
        auto image = drawing().loadImage(path.string());
        ASSERT_TRUE(image);
        // The scale is worked out from the image's own width, so the bitmap gets one pixel for
        // each pixel of the file whatever size in points the image reports.
        auto bitmap = drawing().rasterise(*image, pixels / image->size().width);
        ASSERT_EQ(bitmap->pixelsWide(), pixels);
        if (pixels == 1024) keep(*bitmap, "app-icon-1024");

        // A copy: clang 14 cannot capture a structured binding.
        double scale = pixels / 1024.0;
        // Scales a canvas point down and cuts off the fraction. In the 16-pixel picture 1014
        // becomes 15.8 and so pixel 15, the last one.
        auto at = [&](platform::Point canvasPoint) {
            return test::bytes(bitmap->pixel(static_cast<int>(canvasPoint.x * scale),
                                             static_cast<int>(canvasPoint.y * scale)));
        };
        EXPECT_EQ(at({10, 10}).alpha, 0) << "outside the tile, top left";
        EXPECT_EQ(at({1014, 1014}).alpha, 0) << "outside the tile, bottom right";
        for (auto& point : strokes) {
            auto pixel = at(onIcon(point));
            // From 64 pixels a stroke covers whole pixels; below, it lightens the tile's.
            if (pixels >= 64) {
                EXPECT_TRUE(test::nearly(pixel, white, 2))
                    << point.x << ", " << point.y << ": " << pixel;
            } else {
                EXPECT_EQ(pixel.alpha, 255) << point.x << ", " << point.y;
                // The tile's channels add up to 400 and white's to 765, so a stroke must reach
                // more than 460 even where it covers only part of a pixel.
                EXPECT_GT(brightness(pixel), brightness(tile) + 60) << point.x << ", " << point.y;
            }
        }
        // Smaller pictures are too coarse for these points: at 32 pixels, one pixel spans 32
        // points of the canvas.
        if (pixels >= 64) {
            EXPECT_EQ(at({130, 130}).alpha, 0) << "outside the tile's rounded corner";
            for (auto& point : tileBetween) {
                EXPECT_TRUE(test::nearly(at(onIcon(point)), tile, 2))
                    << point.x << ", " << point.y << ": " << at(onIcon(point));
            }
        }
    }
}

TEST_F(GenerateIcon, SaysWhatWentWrong) {
    testsupport::writeFile(folder_.path() / "file", "not a folder");
    // A regular file stands where the parent folder would have to be, so the icon set cannot be
    // created. That gives 1, while a wrong number of arguments gives 2.
    EXPECT_EQ(generate({(folder_.path() / "file/AppIcon.iconset").string()}), 1);
    EXPECT_EQ(generate({}), 2);
    EXPECT_EQ(generate({"one", "two"}), 2);
}

}  // namespace
