/*
 * Converts between CoreFoundation's number types and the seam's two kinds; the way back is no
 * inverse, as a Float32 (5) becomes real and real becomes a double (13).
 */
#include "platform/mac/rules/number_kind.h"

namespace mac {

namespace {

// CFNumberType, as CoreFoundation numbers them.
constexpr long sInt64Type = 4;
constexpr long float32Type = 5;
constexpr long float64Type = 6;
constexpr long floatType = 12;
constexpr long doubleType = 13;
constexpr long cgFloatType = 16;

}  // namespace

NumberKind numberKindOf(long cfNumberType) {
    switch (cfNumberType) {
        case float32Type:
        case float64Type:
        case floatType:
        case doubleType:
        case cgFloatType:
            return NumberKind::real;
        // Unlisted types land here, so another floating-point type would need its own case above.
        default:
            return NumberKind::integer;
    }
}

long cfNumberTypeFor(NumberKind kind) {
    return kind == NumberKind::real ? doubleType : sInt64Type;
}

}  // namespace mac
