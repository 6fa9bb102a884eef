#include "legacy/report_text.h"

#include <cmath>
#include <limits>

namespace legacy {

std::string wholeText(double value) {
    // A frame from another process may hold anything; converting a value beyond the integers'
    // range is undefined, so it is written as the nearest end of that range.
    if (std::isnan(value)) return "nan";
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (value >= limit) return std::to_string(std::numeric_limits<long long>::max());
    if (value < -limit) return std::to_string(std::numeric_limits<long long>::min());
    return std::to_string(static_cast<long long>(value));
}

std::string rectText(const platform::Rect& rect) {
    return wholeText(rect.minX()) + "," + wholeText(rect.minY()) + " " + wholeText(rect.width) +
           "x" + wholeText(rect.height);
}

}  // namespace legacy
