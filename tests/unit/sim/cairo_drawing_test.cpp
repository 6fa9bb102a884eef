/*
 * Draws text, shapes and images into bitmaps through the simulated drawing interface and inspects
 * the resulting pixels. Expected results come from measured widths and known rectangles, or from a
 * second picture drawn another way, so no reference images are needed. Bitmap rows count from the
 * top, whereas an unflipped drawing space has its origin at the bottom left, and many checks
 * convert between the two. The PNG tests also build a file by hand to control its recorded
 * resolution.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "unit/sim/drawing_fixture.h"

using platform::AttributedString;
using platform::Font;
using platform::FontWeight;
using platform::TextRun;

namespace {

using CairoDrawing = test::DrawingTest;

constexpr platform::Colour red{1, 0, 0, 1};

AttributedString plain(const std::string& text, Font font = {12.5, FontWeight::semibold}) {
    return {{TextRun{text, font}}};
}

// The columns and rows that hold ink, as [first, last]; nullopt when there is none.
struct InkBox {
    int left = -1, top = -1, right = -1, bottom = -1;
};
std::optional<InkBox> inkBox(const platform::Bitmap& bitmap) {
    std::optional<InkBox> box;
    for (int y = 0; y < bitmap.pixelsHigh(); ++y) {
        for (int x = 0; x < bitmap.pixelsWide(); ++x) {
            // Any coverage counts as ink, even the faint pixels at the edge of a letter, so the
            // box can be slightly larger than the solid shape.
            if (bitmap.pixel(x, y).alpha == 0) continue;
            if (!box) box = InkBox{x, y, x, y};
            box->left = std::min(box->left, x);
            box->right = std::max(box->right, x);
            box->top = std::min(box->top, y);
            box->bottom = std::max(box->bottom, y);
        }
    }
    return box;
}

// Colours are compared as bytes, so differences too small to change a stored channel do not count.
bool samePixels(const platform::Bitmap& a, const platform::Bitmap& b) {
    if (a.pixelsWide() != b.pixelsWide() || a.pixelsHigh() != b.pixelsHigh()) return false;
    for (int y = 0; y < a.pixelsHigh(); ++y) {
        for (int x = 0; x < a.pixelsWide(); ++x) {
            if (test::bytes(a.pixel(x, y)) != test::bytes(b.pixel(x, y))) return false;
        }
    }
    return true;
}

// The caller must make sure that four bytes follow `at`. Without the cast to unsigned char, a byte
// of 0x80 or more could be negative and would overwrite the higher bytes with ones.
std::uint32_t readBigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void appendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xff);
}

// PNG readers check this sum on each chunk, so an added chunk needs a correct one. It is worked
// out bit by bit without a table, which is fast enough for the few bytes hashed here.
std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xffffffff;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xedb88320 : crc >> 1;
    }
    return ~crc;
}

// The PNG with a pHYs chunk after its header chunk, recording `dpi` pixels per inch.
std::string withResolution(const std::string& png, double dpi) {
    // An inch is 0.0254 m, and the chunk stores whole pixels per metre: 144 / 0.0254 is 5669.29,
    // stored as 5669.
    auto perMetre = static_cast<std::uint32_t>(std::lround(dpi / 0.0254));
    std::string chunk = "pHYs";
    appendBigEndian(chunk, perMetre);
    appendBigEndian(chunk, perMetre);
    chunk += '\x01';  // the unit is the metre
    std::string block;
    // The length covers only the data, two 4-byte densities and the unit byte, and not the chunk's
    // type.
    appendBigEndian(block, 9);
    block += chunk;
    // Unlike the length, the checksum includes the type, which is why it is taken over the whole
    // of `chunk`.
    appendBigEndian(block, crc32(chunk));
    // The 8-byte signature, then the header chunk: length, type, 13 bytes of data and checksum, 33
    // bytes in all. The resolution chunk has to come before the image data, so it goes right
    // behind the header.
    constexpr std::size_t afterHeader = 8 + 4 + 4 + 13 + 4;
    return png.substr(0, afterHeader) + block + png.substr(afterHeader);
}

std::string writeFile(const std::string& name, const std::string& bytes) {
    auto path = std::filesystem::path(KORVEL_TEST_OUTPUT_DIR) / name;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST_F(CairoDrawing, TextWidthsKeepTheirFractionsAndGrowWithTheFontSize) {
    // Rounded metrics would give whole points and break the proportion between sizes.
    for (const char* text : {"Mail", "Desktop 12", "Quorvane"}) {
        SCOPED_TRACE(text);
        double small = drawing().measure(text, Font{10}).width;
        double large = drawing().measure(text, Font{25}).width;
        EXPECT_GT(small, 0);
        EXPECT_NEAR(large, small * 2.5, 0.01);
    }
    double iWidth = drawing().measure("i", Font{12.5}).width;
    EXPECT_NE(iWidth, std::round(iWidth));
    // Ten letters are ten times as wide as one only if each advance keeps its fraction. Rounding
    // to whole points would add up to an error well above 0.01.
    EXPECT_NEAR(drawing().measure("iiiiiiiiii", Font{12.5}).width, 10 * iWidth, 0.01);
}

TEST_F(CairoDrawing, BolderWeightsAreWiderAndAllRunsCount) {
    double regular = drawing().measure("Desktop", Font{14, FontWeight::regular}).width;
    double medium = drawing().measure("Desktop", Font{14, FontWeight::medium}).width;
    double semibold = drawing().measure("Desktop", Font{14, FontWeight::semibold}).width;
    double bold = drawing().measure("Desktop", Font{14, FontWeight::bold}).width;
    EXPECT_LT(regular, medium);
    EXPECT_LT(medium, semibold);
    EXPECT_LT(semibold, bold);

    // Cutting the word into two runs must not change its width, so runs follow each other without
    // a gap.
    AttributedString twoRuns{{TextRun{"Desk", Font{14}}, TextRun{"top", Font{14}}}};
    EXPECT_NEAR(drawing().measure(twoRuns).width, regular, 0.01);
}

TEST_F(CairoDrawing, LineHeightSpansAscenderToDescender) {
    Font font{20.8, FontWeight::bold};
    auto metrics = drawing().metrics(font);
    EXPECT_GT(metrics.ascender, 0.8 * font.pointSize);
    // The descender lies below the baseline and is negative, so subtracting it adds its depth to
    // the line height.
    EXPECT_LT(metrics.descender, -0.1 * font.pointSize);
    EXPECT_NEAR(drawing().measure("Lisket", font).height, metrics.ascender - metrics.descender,
                0.01);
    // Two lines are exactly two line heights, with no extra space between them.
    EXPECT_NEAR(drawing().measure("a\nb", font).height, 2 * (metrics.ascender - metrics.descender),
                0.01);
}

TEST_F(CairoDrawing, NegativeKerningPullsEachPairOfCharactersTogether) {
    Font font{20};
    double loose = drawing().measure("Lisket", font).width;
    double tight =
        drawing().measure(AttributedString{{TextRun{"Lisket", font, {}, {}, -0.4}}}).width;
    // Between every two of the six characters; the last one keeps its own advance.
    EXPECT_NEAR(loose - tight, 5 * 0.4, 0.01);
}

TEST_F(CairoDrawing, BitmapHasTwoPixelsToThePointAndAnUnflippedOrigin) {
    // The first pair is the size in pixels and the last the size in points, so each point covers 2
    // × 2 pixels.
    auto bitmap = drawing().makeBitmap(40, 20, {20, 10});
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->size(), (platform::Size{20, 10}));
    EXPECT_EQ(test::bytes(bitmap->pixel(0, 0)), (test::Rgba{0, 0, 0, 0}));
    bitmap->render([](platform::GraphicsContext& context) {
        EXPECT_FALSE(context.isFlipped());
        context.fill(platform::Path::roundedRect({0, 0, 1, 1}, 0, 0), red);
    });
    // One point at the bottom-left corner is a 2 × 2 block of the bottom rows.
    for (auto [x, y] : {std::pair{0, 18}, {1, 18}, {0, 19}, {1, 19}}) {
        EXPECT_EQ(test::bytes(bitmap->pixel(x, y)), (test::Rgba{255, 0, 0, 255})) << x << "," << y;
    }
    EXPECT_EQ(test::bytes(bitmap->pixel(2, 19)).alpha, 0);
    EXPECT_EQ(test::bytes(bitmap->pixel(0, 17)).alpha, 0);
    // Coordinates outside the bitmap, here one column to the left and one to the right, read as
    // transparent.
    EXPECT_EQ(test::bytes(bitmap->pixel(-1, 0)).alpha, 0);
    EXPECT_EQ(test::bytes(bitmap->pixel(40, 0)).alpha, 0);

    // A size of zero gives no bitmap, whether it is in the pixels or in the points.
    EXPECT_FALSE(drawing().makeBitmap(0, 20, {20, 10}));
    EXPECT_FALSE(drawing().makeBitmap(40, 20, {0, 10}));
}

TEST_F(CairoDrawing, TurningTheSpaceUpsideDownAndSayingSoDrawsTheSameUprightPicture) {
    // The preview's way into a flipped space: the same text and image, placed by their top
    // edge, must come out exactly as when placed by their bottom edge in the unflipped space.
    auto text = plain("Mail");
    platform::DrawnImage marker({6, 4}, [](platform::GraphicsContext& context) {
        context.fill(platform::Path::roundedRect({0, 0, 6, 1}, 0, 0), red);  // its top row
    });
    auto unflipped = drawing().makeBitmap(80, 40, {80, 40});
    unflipped->render([&](platform::GraphicsContext& context) {
        // The bottom edge worked out from the top edge: a box 20 high that starts 5 below the top
        // of a 40-point canvas has its bottom at 40 - 5 - 20 = 15. The marker below it likewise
        // gets 40 - 30 - 4 = 6.
        context.drawText(text, {5, 40 - 5 - 20, 50, 20});
        marker.draw(context, {60, 40 - 30 - 4, 6, 4});
    });
    auto flipped = drawing().makeBitmap(80, 40, {80, 40});
    flipped->render([&](platform::GraphicsContext& context) {
        // The two steps together map y to 40 - y, so 0 is the top edge. With the scale first, the
        // translation would be mirrored as well and move the picture off the canvas.
        context.translate(0, 40);
        context.scale(1, -1);
        // The flag is set separately from the transform. Text and images need it to turn
        // themselves upright in a space that runs downward.
        context.setFlipped(true);
        context.drawText(text, {5, 5, 50, 20});
        marker.draw(context, {60, 30, 6, 4});
    });
    keep(*unflipped, "sim-unflipped");
    EXPECT_TRUE(samePixels(*unflipped, *flipped));
    // The marker's top row is at y 30 from the top, upright.
    EXPECT_EQ(test::bytes(flipped->pixel(62, 30)), (test::Rgba{255, 0, 0, 255}));
    // Row 33 is the marker's last one. Ink there would mean that the marker had been drawn upside
    // down.
    EXPECT_EQ(test::bytes(flipped->pixel(62, 33)).alpha, 0);
    auto ink = inkBox(*flipped);
    ASSERT_TRUE(ink);
    EXPECT_GE(ink->top, 5);
}

TEST_F(CairoDrawing, SaveAndRestoreBringBackTransformAndFlippedness) {
    auto bitmap = drawing().makeBitmap(20, 20, {20, 20});
    bitmap->render([&](platform::GraphicsContext& context) {
        context.saveState();
        context.translate(0, 20);
        context.scale(1, -1);
        context.setFlipped(true);
        context.scale(0, 0);  // ignored: nothing could be drawn afterwards
        context.restoreState();
        context.restoreState();  // one too many: ignored
        EXPECT_FALSE(context.isFlipped());
        // After the restore the origin must be at the bottom left again, so the square covers rows
        // 18 and 19. Had the flipped transform survived, it would appear at row 0.
        context.fill(platform::Path::roundedRect({0, 0, 2, 2}, 0, 0), red);
    });
    EXPECT_EQ(test::bytes(bitmap->pixel(0, 19)), (test::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(test::bytes(bitmap->pixel(0, 0)).alpha, 0);
}

TEST_F(CairoDrawing, TruncatedTextIsAPrefixAndAnEllipsisInsideItsRectangle) {
    std::string text = "Desktop with a very long name indeed";
    auto draw = [&](const std::string& shown, platform::TextLayout layout) {
        // Two pixels to the point, so the text rectangle from 10 to 110 points covers columns 20
        // to 220, the limits checked below.
        auto bitmap = drawing().makeBitmap(240, 40, {120, 20});
        bitmap->render([&](platform::GraphicsContext& context) {
            context.drawText(plain(shown), {10, 0, 100, 20}, layout);
        });
        return bitmap;
    };
    auto centred = draw(text, {platform::TextAlignment::centre, true});
    keep(*centred, "sim-truncated");
    auto ink = inkBox(*centred);
    ASSERT_TRUE(ink);
    EXPECT_GE(ink->left, 20);
    EXPECT_LE(ink->right, 220);
    // At two pixels to the point a second line would make the ink taller than these 30 pixels.
    EXPECT_LT(ink->bottom - ink->top, 40 / 2 + 10);  // one line

    // Left-aligned, the cut line is exactly some beginning of the text followed by "…".
    auto truncated = draw(text, {platform::TextAlignment::left, true});
    std::optional<std::size_t> kept;
    // Each prefix is drawn with an ellipsis and no truncation until one gives the very same
    // pixels. This finds where the text was cut without asking the code under test. Cutting at any
    // byte is fine because the text is plain ASCII.
    for (std::size_t length = 0; length < text.size() && !kept; ++length) {
        auto candidate = draw(text.substr(0, length) + "\u2026", {});
        if (samePixels(*truncated, *candidate)) kept = length;
    }
    ASSERT_TRUE(kept);
    EXPECT_GT(*kept, 5u);
    // One more character would no longer fit the 100 points, so the cut keeps as much as possible.
    EXPECT_GT(drawing().measure(plain(text.substr(0, *kept + 1) + "\u2026")).width, 100);
}

TEST_F(CairoDrawing, ShortTextIsCentredAndNotCut) {
    platform::TextLayout truncating{platform::TextAlignment::centre, true};
    auto text = plain("Mail");
    double width = drawing().measure(text).width;
    auto bitmap = drawing().makeBitmap(200, 40, {100, 20});
    bitmap->render([&](platform::GraphicsContext& context) {
        context.drawText(text, {0, 0, 100, 20}, truncating);
    });
    auto ink = inkBox(*bitmap);
    ASSERT_TRUE(ink);
    // The middle of the 100-point rectangle is at 50 points, which is column 100.
    EXPECT_NEAR((ink->left + ink->right) / 2.0, 100, 3);
    // Ink columns are halved to get points. The tolerance allows for the empty space beside the
    // outer letters, yet a cut text would be clearly narrower.
    EXPECT_NEAR((ink->right - ink->left) / 2.0, width, 2.5);
}

// The lowest row with ink in a band of columns.
int inkBottom(const platform::Bitmap& bitmap, int fromX, int toX) {
    int bottom = -1;
    for (int y = 0; y < bitmap.pixelsHigh(); ++y) {
        for (int x = fromX; x < toX; ++x) {
            // Rows run downward, so the last hit is the lowest one. The result stays -1 if the
            // band has no ink.
            if (bitmap.pixel(x, y).alpha > 0) bottom = y;
        }
    }
    return bottom;
}

TEST_F(CairoDrawing, RunsCarryTheirColourAndBaselineOffset) {
    Font font{14};
    double dotWidth = drawing().measure("\u25CF", font).width;
    auto draw = [&](std::optional<double> offset) {
        auto bitmap = drawing().makeBitmap(80, 40, {40, 20});
        bitmap->render([&](platform::GraphicsContext& context) {
            context.drawTextAt({{TextRun{"\u25CF", font, red, offset}, TextRun{"H", font}}},
                               {2, 2});
        });
        return bitmap;
    };
    auto level = draw(std::nullopt);
    auto lowered = draw(-1.0);
    keep(*lowered, "sim-lowered-dot");
    // The text starts at 2 points, so the dot's advance ends at 2 + dotWidth points, doubled for
    // pixels. Ink left of this column belongs to the dot and the rest to the letter.
    int dotEnd = static_cast<int>(2 * (2 + dotWidth));
    // Measuring the dot against the letter cancels out any shift of the whole line between the two
    // bitmaps.
    auto dropBelowH = [&](const platform::Bitmap& bitmap) {
        return inkBottom(bitmap, 0, dotEnd) - inkBottom(bitmap, dotEnd, 80);
    };
    EXPECT_EQ(dropBelowH(*lowered) - dropBelowH(*level), 2);  // one point, two pixels, downward

    // The dot in its own colour, the letter with no colour in the label colour: black.
    auto ink = inkBox(*level);
    ASSERT_TRUE(ink);
    int dotMiddle = (ink->left + dotEnd) / 2;
    // Six pixels above its lowest row lies well inside the dot, away from edge pixels that mix red
    // with the empty background.
    int middleRow = inkBottom(*level, 0, dotEnd) - 6;
    EXPECT_EQ(test::bytes(level->pixel(dotMiddle, middleRow)), (test::Rgba{255, 0, 0, 255}));
    // One fully black pixel is enough, because smoothed edges have partial coverage and their
    // exact place depends on the font.
    bool blackInH = false;
    for (int y = 0; y < 40; ++y) {
        for (int x = dotEnd; x < 80; ++x) {
            if (test::bytes(level->pixel(x, y)) == test::Rgba{0, 0, 0, 255}) blackInH = true;
        }
    }
    EXPECT_TRUE(blackInH);
}

TEST_F(CairoDrawing, AnOpaquePictureScaledUpIsOpaqueToItsEdgesAndNoFurther) {
    // The smoothing filter reads past the picture's edge pixels: that must not blend the empty
    // canvas into the outer rows and columns, nor spread the picture beyond its rectangle.
    constexpr platform::Colour green{0.2, 0.6, 0.4, 1};
    // One pixel to the point here, drawn below on a canvas with two, so the picture is enlarged
    // twofold and the smoothing filter comes into play.
    auto picture = drawing().makeBitmap(8, 5, {8, 5});
    picture->render([&](platform::GraphicsContext& context) {
        context.fill(platform::Path::roundedRect({0, 0, 8, 5}, 0, 0), green);
    });
    auto bitmap = drawnFlipped({14, 9}, [&](platform::GraphicsContext& context) {
        picture->draw(context, {3, 2, 8, 5});
    });
    keep(*bitmap, "sim-scaled-picture");

    // In pixels, two to the point: the picture covers columns 6 to 21 and rows 4 to 13.
    const int left = 6, top = 4, right = 21, bottom = 13;
    // The loops go one pixel past each side so that a picture spilling over its rectangle is
    // noticed too.
    for (int y = top - 1; y <= bottom + 1; ++y) {
        for (int x = left - 1; x <= right + 1; ++x) {
            bool inside = x >= left && x <= right && y >= top && y <= bottom;
            auto pixel = test::bytes(bitmap->pixel(x, y));
            if (inside)
                EXPECT_EQ(pixel, test::bytes(green)) << x << "," << y;
            else
                EXPECT_EQ(pixel.alpha, 0) << x << "," << y;
        }
    }
}

TEST_F(CairoDrawing, PngRoundTripKeepsPixelSizeAndColours) {
    auto bitmap = drawing().makeBitmap(400, 260, {200, 130});
    bitmap->render([](platform::GraphicsContext& context) {
        context.fill(platform::Path::roundedRect({0, 0, 100, 130}, 0, 0), red);
    });
    auto png = bitmap->pngData();
    ASSERT_TRUE(png);
    // The width and height are read from bytes 16 to 23 below, so the data must reach that far.
    ASSERT_GT(png->size(), 24u);
    EXPECT_EQ(png->substr(1, 3), "PNG");
    // The header's data starts after the 8-byte signature, a 4-byte length and a 4-byte type. The
    // width comes first and the height follows at 20.
    EXPECT_EQ(readBigEndian(*png, 16), 400u);
    EXPECT_EQ(readBigEndian(*png, 20), 260u);

    // Without a recorded resolution a pixel is a point.
    auto image = drawing().loadImage(writeFile("sim-round-trip.png", *png));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (platform::Size{400, 260}));
    auto copy = drawing().rasterise(*image, 1);
    // Only the left 100 of 200 points were filled, which is columns 0 to 199. Column 390 must
    // therefore still be transparent after the round trip.
    EXPECT_EQ(test::bytes(copy->pixel(10, 10)), (test::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(test::bytes(copy->pixel(390, 10)).alpha, 0);

    // At 144 pixels per inch two pixels make a point.
    auto retina = drawing().loadImage(writeFile("sim-144dpi.png", withResolution(*png, 144)));
    ASSERT_TRUE(retina);
    // The pixels are the same 400 × 260 as before. Only the recorded resolution halves the size in
    // points.
    EXPECT_NEAR(retina->size().width, 200, 0.01);
    EXPECT_NEAR(retina->size().height, 130, 0.01);
}

TEST_F(CairoDrawing, UnreadableImagesAreAbsent) {
    EXPECT_FALSE(drawing().loadImage("/nonexistent/picture.png"));
    // This file exists and can be read, so it tests the decoding, while the path above tests the
    // opening.
    EXPECT_FALSE(drawing().loadImage(writeFile("sim-not-an-image.png", "not a picture")));
}

}  // namespace
