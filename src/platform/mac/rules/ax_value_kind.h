#pragma once

#include <cstdint>

namespace mac {

// What an accessibility value (AXValueRef) becomes among the seam's values. The seam carries
// points and sizes, the two the program reads (a bar's position and size); a rectangle, a range
// or an error left in a value has no seam value and reads as absent.
enum class AXValueKind { point, size, none };

// The kind for the type the value packs (`AXValueGetType`, an `AXValueType`).
AXValueKind axValueKindOf(std::uint32_t axValueType);

}  // namespace mac
