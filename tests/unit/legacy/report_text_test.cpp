// How the diagnostic log writes numbers: whole, toward zero, and never undefined for a value
// another process made up.
#include "legacy/report_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ReportText, WholeNumbersTowardZeroAndTheEndsOfTheRange) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {12.9, "12"},
        {-12.9, "-12"},
        {1e300, "9223372036854775807"},
        {infinity, "9223372036854775807"},
        {-1e300, "-9223372036854775808"},
        {-infinity, "-9223372036854775808"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(legacy::wholeText(c.value), c.shown) << c.value;
    EXPECT_EQ(legacy::rectText({1e300, -0.5, 80.9, infinity}),
              "9223372036854775807,0 80x9223372036854775807");
}

}  // namespace
