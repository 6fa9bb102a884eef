/*
 * Maps a packed accessibility value's type number to a kind with one switch; a number other than 1
 * or 2, even an unknown one, gives none.
 */
#include "platform/mac/rules/ax_value_kind.h"

namespace mac {

namespace {

// AXValueType, as HIServices numbers them.
constexpr std::uint32_t cgPointType = 1;
constexpr std::uint32_t cgSizeType = 2;

}  // namespace

AXValueKind axValueKindOf(std::uint32_t axValueType) {
    switch (axValueType) {
        case cgPointType:
            return AXValueKind::point;
        case cgSizeType:
            return AXValueKind::size;
        default:
            return AXValueKind::none;
    }
}

}  // namespace mac
