// CoreFoundation's number types, as Apple documents them (CFNumberType), and the seam's kind.
#include "platform/mac/rules/number_kind.h"

#include <gtest/gtest.h>

namespace {

using mac::NumberKind;

// Checks the mapping between CoreFoundation's number types and the seam's two kinds, in both
// directions. Numbers being read go through numberKindOf, where 5, 6, 12, 13 and 16 are real and
// the other listed types are integers. Numbers being made go through cfNumberTypeFor, which has
// one 64-bit type for each kind.
TEST(NumberKind, FloatingPointTypesAreRealsEveryOtherTypeAnInteger) {
    const struct {
        const char* type;
        long value;
        NumberKind kind;
    } types[] = {
        {"kCFNumberSInt8Type", 1, NumberKind::integer},
        {"kCFNumberSInt16Type", 2, NumberKind::integer},
        {"kCFNumberSInt32Type", 3, NumberKind::integer},
        {"kCFNumberSInt64Type", 4, NumberKind::integer},
        {"kCFNumberFloat32Type", 5, NumberKind::real},
        {"kCFNumberFloat64Type", 6, NumberKind::real},
        {"kCFNumberCharType", 7, NumberKind::integer},
        {"kCFNumberShortType", 8, NumberKind::integer},
        {"kCFNumberIntType", 9, NumberKind::integer},
        {"kCFNumberLongType", 10, NumberKind::integer},
        {"kCFNumberLongLongType", 11, NumberKind::integer},
        {"kCFNumberFloatType", 12, NumberKind::real},
        {"kCFNumberDoubleType", 13, NumberKind::real},
        {"kCFNumberCFIndexType", 14, NumberKind::integer},
        {"kCFNumberNSIntegerType", 15, NumberKind::integer},
        {"kCFNumberCGFloatType", 16, NumberKind::real},
    };
    for (const auto& type : types) EXPECT_EQ(mac::numberKindOf(type.value), type.kind) << type.type;
}

// Only the kind survives a round trip, not the width: a Float32 (5) reads as real, and a real is
// made as a Double (13).
TEST(NumberKind, SeamNumbersAreMadeAsSixtyFourBitIntegersOrDoubles) {
    EXPECT_EQ(mac::cfNumberTypeFor(NumberKind::integer), 4);  // kCFNumberSInt64Type
    EXPECT_EQ(mac::cfNumberTypeFor(NumberKind::real), 13);    // kCFNumberDoubleType
    // What is made reads back as the same kind.
    for (auto kind : {NumberKind::integer, NumberKind::real})
        EXPECT_EQ(mac::numberKindOf(mac::cfNumberTypeFor(kind)), kind);
}

}  // namespace
