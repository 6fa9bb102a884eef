/*
 * Checks when a Value reads as a number and when a dictionary reads as a rectangle.
 */
#include "platform/value.h"

#include <gtest/gtest.h>

using platform::Value;

TEST(Value, IntegersAndRealsStayApartButBothReadAsNumbers) {
    EXPECT_TRUE(Value(3).isInteger());
    EXPECT_TRUE(Value(3.0).isReal());
    EXPECT_EQ(Value(3.0).integer(), 3);
    EXPECT_EQ(Value(3.5).integer(), std::nullopt);
    EXPECT_EQ(Value(true).integer(), std::nullopt);
    EXPECT_EQ(Value("3").number(), std::nullopt);
    // 1e300 is whole but far outside the 64-bit range, so it gives nothing.
    EXPECT_EQ(Value(1e300).integer(), std::nullopt);
}

TEST(Value, RectFromDictionaryNeedsFourNumbers) {
    Value::Dictionary d{{"X", 1}, {"Y", 2.5}, {"Width", 30}, {"Height", 40}};
    EXPECT_EQ(platform::rectFromDictionary(Value(d)), (platform::Rect{1, 2.5, 30, 40}));
    // Text that spells a number is still text, and one such entry rejects the rectangle.
    d["Height"] = "40";
    EXPECT_EQ(platform::rectFromDictionary(Value(d)), std::nullopt);
    EXPECT_EQ(platform::rectFromDictionary(Value(3)), std::nullopt);
}
