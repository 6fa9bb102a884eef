#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/drawing.h"
#include "platform/linux/drawing_loader.h"

namespace test {

// The simulated host's drawing module, loaded once per test program, and a place to leave the
// pictures the tests draw so a person can look at them.
class DrawingTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!drawing_) drawing_ = linuxhost::loadDrawing();
    }

    platform::Drawing& drawing() { return *drawing_; }

    // A bitmap of `size` points, two pixels to the point, drawn through a flipped context
    // (origin top-left, y down), as a flipped view draws.
    std::unique_ptr<platform::Bitmap> drawnFlipped(
        platform::Size size, const std::function<void(platform::GraphicsContext&)>& draw) {
        auto bitmap = drawing().makeBitmap(static_cast<int>(std::ceil(size.width * 2)),
                                           static_cast<int>(std::ceil(size.height * 2)), size);
        bitmap->render([&](platform::GraphicsContext& context) {
            context.translate(0, size.height);
            context.scale(1, -1);
            context.setFlipped(true);
            draw(context);
        });
        return bitmap;
    }

    void SetUp() override { ASSERT_TRUE(drawing_) << "the drawing module did not load"; }

    // Writes the bitmap as KORVEL_TEST_OUTPUT_DIR/name.png.
    static void keep(const platform::Bitmap& bitmap, const std::string& name) {
        std::filesystem::path folder(KORVEL_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(folder);
        auto png = bitmap.pngData();
        ASSERT_TRUE(png);
        std::ofstream(folder / (name + ".png"), std::ios::binary) << *png;
    }

private:
    static inline std::unique_ptr<platform::Drawing> drawing_;
};

// Components as bytes, so colours compare without rounding noise.
struct Rgba {
    int red, green, blue, alpha;
    friend bool operator==(const Rgba&, const Rgba&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Rgba& c) {
        return out << "rgba(" << c.red << ", " << c.green << ", " << c.blue << ", " << c.alpha
                   << ")";
    }
};

inline Rgba bytes(platform::Colour colour) {
    auto byte = [](double component) { return static_cast<int>(std::lround(component * 255)); };
    return {byte(colour.red), byte(colour.green), byte(colour.blue), byte(colour.alpha)};
}

// Blending in eight bits may round either way.
inline bool nearly(const Rgba& a, const Rgba& b, int tolerance = 1) {
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
           std::abs(a.blue - b.blue) <= tolerance && std::abs(a.alpha - b.alpha) <= tolerance;
}

// The pixel under a point of a bitmap whose points map to pixels from the top-left corner.
inline Rgba pixelAt(const platform::Bitmap& bitmap, double x, double y) {
    double scale = bitmap.pixelsWide() / bitmap.size().width;
    return bytes(bitmap.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale)));
}

// Opaque enough to count as ink.
inline bool inked(const platform::Bitmap& bitmap, int x, int y) {
    return bitmap.pixel(x, y).alpha > 0.5;
}

}  // namespace test
