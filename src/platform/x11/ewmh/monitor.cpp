/*
 * Moves the first primary monitor to the front by a rotation, not a swap: A, B, C, D with C
 * primary becomes C, A, B, D.
 */
#include "platform/x11/ewmh/monitor.h"

#include <algorithm>

namespace x11 {

std::vector<Monitor> primaryFirst(std::vector<Monitor> monitors) {
    auto primary = std::find_if(monitors.begin(), monitors.end(),
                                [](const Monitor& monitor) { return monitor.primary; });
    if (primary != monitors.end()) std::rotate(monitors.begin(), primary, primary + 1);
    return monitors;
}

}  // namespace x11
