#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "labels/pill.h"
#include "platform/geometry.h"
#include "platform/ui.h"
#include "unit/app/delegate_rig.h"

// A main display with a second one placed around it, as people arrange their desks: every
// window-server y of a display above the main one is negative, every x of one to its left.
namespace display_arrangements {

using nlohmann::json;
using platform::Rect;

inline constexpr Rect mainBounds{0, 0, 1512, 982};

struct Arrangement {
    const char* what;
    Rect second;  // the second display's bounds, global top-left coordinates
};

inline const Arrangement arrangements[] = {
    {"above", {0, -1080, 1920, 1080}},
    {"below", {0, 982, 1920, 1080}},
    // The same x and width as the main one: only the y tells the two apart.
    {"below, of the same size", {0, 982, 1512, 982}},
    {"left", {-1920, 0, 1920, 1080}},
    {"right", {1512, 0, 1920, 1080}},
    {"left, taller and reaching higher", {-1600, -300, 1600, 1300}},
    {"above and to the left, lower than the main one", {-800, -720, 1280, 720}},
};

// The main display "A" with desktops U1 to U3, the second "B" with V1 to V3; `major` 27 takes
// the slim-bar path, 26 the legacy one.
inline json twoDisplayWorld(const Rect& second, int major) {
    auto world = delegate_rig::threeDesktops(major);
    world["displays"] = json::array(
        {{{"id", 1},
          {"uuid", "A"},
          {"bounds", {mainBounds.x, mainBounds.y, mainBounds.width, mainBounds.height}}},
         {{"id", 2},
          {"uuid", "B"},
          {"bounds", {second.x, second.y, second.width, second.height}}}});
    using delegate_rig::desktop;
    world["managedDisplaySpaces"] =
        json::array({delegate_rig::display(
                         "A", json::array({desktop("U1"), desktop("U2"), desktop("U3")}), "U1"),
                     delegate_rig::display(
                         "B", json::array({desktop("V1"), desktop("V2"), desktop("V3")}), "V2")});
    return world;
}

// A window-server rectangle as a window frame: y measured up from the bottom of the first
// screen, the main display.
inline Rect windowFrameOf(const Rect& global) {
    return {global.x, mainBounds.height - global.maxY(), global.width, global.height};
}

// The window lies on the second display, and every pill's centre inside its view.
inline void expectOnSecondDisplay(const Rect& second, const platform::Window& window,
                                  const std::vector<labels::Pill>& pills) {
    auto frame = window.frame();
    auto screen = windowFrameOf(second);
    EXPECT_GE(frame.minX(), screen.minX());
    EXPECT_LE(frame.maxX(), screen.maxX());
    EXPECT_GE(frame.minY(), screen.minY());
    EXPECT_LE(frame.maxY(), screen.maxY());
    auto view = window.contentView()->frame;
    EXPECT_EQ(view, (Rect{0, 0, frame.width, frame.height}));
    EXPECT_FALSE(pills.empty());
    for (const auto& pill : pills) {
        EXPECT_TRUE(pill.center.x >= 0 && pill.center.x <= view.width) << pill.text;
        EXPECT_TRUE(pill.center.y >= 0 && pill.center.y <= view.height) << pill.text;
    }
}

}  // namespace display_arrangements
