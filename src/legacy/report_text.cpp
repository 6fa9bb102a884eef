#include "legacy/report_text.h"

namespace legacy {

std::string wholeText(double value) {
    return std::to_string(static_cast<long long>(value));
}

std::string rectText(const platform::Rect& rect) {
    return wholeText(rect.minX()) + "," + wholeText(rect.minY()) + " " + wholeText(rect.width) +
           "x" + wholeText(rect.height);
}

}  // namespace legacy
