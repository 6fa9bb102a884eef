#pragma once

namespace mac {

// Which of the seam's numbers a CoreFoundation number becomes. The platform keeps integers and
// reals apart, and so do the seam's values: a window's layer is an integer, a bar's width a
// real, and a reader that wants one must not get the other.
enum class NumberKind { integer, real };

// The kind of a CFNumber from the type it stores (`CFNumberGetType`, a `CFNumberType`): the
// floating-point types (Float32, Float64, Float, Double, CGFloat) are reals, every other type an
// integer.
NumberKind numberKindOf(long cfNumberType);

// The `CFNumberType` a seam number is made with: 64-bit integers (kCFNumberSInt64Type) and
// doubles (kCFNumberDoubleType), which hold every value the seam can.
long cfNumberTypeFor(NumberKind kind);

}  // namespace mac
