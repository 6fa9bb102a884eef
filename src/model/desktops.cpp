/*
 * Finds the current space by matching the first display's current key against its spaces and
 * returns a copy; the other displays are never consulted.
 */
#include "model/desktops.h"

#include <algorithm>

namespace model {

std::optional<Space> currentSpace(const std::vector<DisplayInfo>& displays) {
    if (displays.empty()) return std::nullopt;
    auto& first = displays.front();
    auto current = std::find_if(first.spaces.begin(), first.spaces.end(),
                                [&](const Space& space) { return space.key == first.currentKey; });
    if (current == first.spaces.end()) return std::nullopt;
    return *current;
}

}  // namespace model
