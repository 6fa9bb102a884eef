#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace x11 {

// One monitor as RandR 1.5 lists it, in root-window pixels with the origin top left.
struct Monitor {
    std::string name;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t widthMillimetres = 0;
    std::uint32_t heightMillimetres = 0;
    bool primary = false;
    // Made by the server from an output, rather than defined by a client.
    bool automatic = false;

    // A burst of RandR events ends in one read; an equal list means nothing to tell.
    bool operator==(const Monitor&) const = default;
};

// The main monitor leads: the primary one, or the first the server lists when none is primary
// (Xvfb's own monitor is not). The others keep the server's order.
std::vector<Monitor> primaryFirst(std::vector<Monitor> monitors);

}  // namespace x11
