/*
 * Builds the JSON world that the benchmarks hand to a simulated host or to a korvel process. One
 * pass per display fills the display, space and window lists together, so their identifiers and
 * positions agree; ordinary windows then pad the list. Each call returns a fresh object that the
 * caller may alter, as the legacy idle run does with the OS version.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The machine the Mission Control benchmarks run on: two displays of eight desktops and 80
// on-screen windows, ordinary application windows plus, when `open`, Mission Control's bars
// with a thumbnail per space.
namespace bench_world {

inline nlohmann::json window(int number, const std::string& owner, int layer, double x, double y,
                             double w, double h) {
    return {{"kCGWindowNumber", number},
            {"kCGWindowOwnerName", owner},
            {"kCGWindowLayer", layer},
            {"kCGWindowBounds", {{"X", x}, {"Y", y}, {"Width", w}, {"Height", h}}}};
}

inline nlohmann::json twoDisplaysOfEight(bool open) {
    using nlohmann::json;
    json displays = json::array(), spaces = json::array(), windows = json::array();
    if (open) windows.push_back(window(1, "Dock", 20, 0, 0, 3024, 982));
    for (int d = 0; d < 2; ++d) {
        std::string uuid = "00000000-0000-4000-8000-00000000000" + std::to_string(d);
        displays.push_back({{"id", d + 1}, {"uuid", uuid}, {"bounds", {1512 * d, 0, 1512, 982}}});
        json list = json::array();
        // When open, thumbnails are numbered 10 to 17 and 20 to 27, clear of the Dock's 1 and the
        // bars' 30 and 31.
        for (int s = 0; s < 8; ++s) {
            list.push_back({{"uuid", uuid + "-" + std::to_string(s)}, {"type", 0}});
            if (open)
                windows.push_back(window(10 + 10 * d + s, "WindowManager", 15,
                                         1512 * d + 20 + 185 * s, 40, 170, 110));
        }
        if (open) windows.push_back(window(30 + d, "WindowManager", 14, 1512 * d, 0, 1512, 200));
        spaces.push_back(
            {{"Display Identifier", uuid}, {"Current Space", list[0]}, {"Spaces", list}});
    }
    // Pads to 80 in either state: 80 windows when closed, 61 when open, after 1 + 2 * (8 + 1) =
    // 19. Numbers start at 100 plus the current size, so they stay unique.
    while (windows.size() < 80)
        windows.push_back(
            window(100 + static_cast<int>(windows.size()), "Editor", 0, 100, 100, 800, 600));
    return {{"os", {{"major", 27}}},
            {"accessibilityTrusted", true},
            {"displays", displays},
            {"managedDisplaySpaces", spaces},
            {"windows", windows}};
}

}  // namespace bench_world
