#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace model {

// One desktop or full-screen application space. `key` is what names and colours are stored
// under; `number` counts desktops across all displays and is 0 for a full-screen space.
struct Space {
    std::string key;
    bool isDesktop = true;
    std::int64_t number = 0;
    std::string title;

    friend bool operator==(const Space&, const Space&) = default;
};

// One display: its UUID text (or "Main"), its spaces in the window server's order, and the key
// of the space it shows now (empty when the window server names none).
struct DisplayInfo {
    std::string identifier;
    std::vector<Space> spaces;
    std::string currentKey;
};

}  // namespace model
