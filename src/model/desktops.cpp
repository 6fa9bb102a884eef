#include "model/desktops.h"

#include <algorithm>

namespace model {

std::optional<Space> currentSpace(const std::vector<DisplayInfo>& displays) {
    if (displays.empty()) return std::nullopt;
    auto& first = displays.front();
    auto current = std::ranges::find(first.spaces, first.currentKey, &Space::key);
    if (current == first.spaces.end()) return std::nullopt;
    return *current;
}

}  // namespace model
