#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/space.h"

namespace model {

// What a refresh reads: every display with its spaces, and the user's names and colours by
// space key. Plain values, replaced as a whole on every refresh.
struct Desktops {
    std::vector<DisplayInfo> displays;
    std::map<std::string, std::string> names;
    std::map<std::string, std::string> colours;
};

// The space the first display shows now; absent without displays or when its current space is
// none of its spaces.
std::optional<Space> currentSpace(const std::vector<DisplayInfo>& displays);

}  // namespace model
