// Bitmap pixels are stored premultiplied; the seam reads them with the alpha divided out.
#include "platform/mac/rules/premultiplied_pixel.h"

#include <gtest/gtest.h>

namespace {

TEST(PremultipliedPixel, ComponentsWithTheAlphaDividedOut) {
    const struct {
        std::uint8_t red, green, blue, alpha;
        platform::Colour expected;
    } cases[] = {
        {255, 0, 0, 255, {1, 0, 0, 1}},
        {0, 0, 0, 0, {0, 0, 0, 0}},
        // Half-transparent white is stored as half-grey.
        {51, 51, 51, 51, {1, 1, 1, 0.2}},
        {0, 51, 102, 102, {0, 0.5, 1, 0.4}},
    };
    for (const auto& c : cases) {
        auto colour = mac::colourOfPremultipliedPixel(c.red, c.green, c.blue, c.alpha);
        EXPECT_DOUBLE_EQ(colour.red, c.expected.red);
        EXPECT_DOUBLE_EQ(colour.green, c.expected.green);
        EXPECT_DOUBLE_EQ(colour.blue, c.expected.blue);
        EXPECT_DOUBLE_EQ(colour.alpha, c.expected.alpha);
    }
}

}  // namespace
