// The types an accessibility value packs, as Apple documents them (AXValueType), and the seam's
// values they become.
#include "platform/mac/rules/ax_value_kind.h"

#include <gtest/gtest.h>

namespace {

using mac::AXValueKind;

TEST(AXValueKind, PointsAndSizesAreCarriedEveryOtherTypeReadsAsAbsent) {
    const struct {
        const char* type;
        std::uint32_t value;
        AXValueKind kind;
    } types[] = {
        {"kAXValueTypeIllegal", 0, AXValueKind::none},
        {"kAXValueTypeCGPoint", 1, AXValueKind::point},
        {"kAXValueTypeCGSize", 2, AXValueKind::size},
        {"kAXValueTypeCGRect", 3, AXValueKind::none},
        {"kAXValueTypeCFRange", 4, AXValueKind::none},
        {"kAXValueTypeAXError", 5, AXValueKind::none},
        {"a type added later", 6, AXValueKind::none},
    };
    for (const auto& type : types)
        EXPECT_EQ(mac::axValueKindOf(type.value), type.kind) << type.type;
}

}  // namespace
