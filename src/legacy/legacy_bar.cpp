/*
 * Finds the bounding rectangle by tracking the outermost edges.
 */
#include "legacy/legacy_bar.h"

#include <algorithm>

namespace legacy {

platform::Rect unionOf(const std::vector<platform::Rect>& rects) {
    if (rects.empty()) return {};
    // Starting from the first rectangle keeps the origin out: x from 10 to 110 and 120 to 220 give
    // x 10, width 210.
    double minX = rects.front().minX(), minY = rects.front().minY();
    double maxX = rects.front().maxX(), maxY = rects.front().maxY();
    for (const auto& rect : rects) {
        minX = std::min(minX, rect.minX());
        minY = std::min(minY, rect.minY());
        maxX = std::max(maxX, rect.maxX());
        maxY = std::max(maxY, rect.maxY());
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace legacy
