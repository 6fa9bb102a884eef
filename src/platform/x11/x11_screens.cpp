/*
 * Turns the X server's monitor list and pointer position, both y down from the root's corner, into
 * coordinates with y up from the first monitor's bottom-left corner.
 */
#include "platform/x11/x11_screens.h"

namespace x11 {

std::vector<platform::Screen> X11Screens::screens() {
    auto monitors = desktops_.monitors();
    std::vector<platform::Screen> screens;
    if (monitors.empty()) return screens;
    auto& main = monitors.front();
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        auto& shown = monitors[i];
        double x = shown.x - main.x;
        double top = shown.y - main.y;
        // The frame's y is its bottom edge: with a main monitor 1080 high, one 1024 high whose top
        // is level with it gets 1080 - (0 + 1024) = 56.
        platform::Rect frame{x, double(main.height) - (top + shown.height), double(shown.width),
                             double(shown.height)};
        // Place in the list plus one, the same id X11WindowServer takes for a display.
        platform::Value description(platform::Value::Dictionary{
            {"NSScreenNumber", platform::Value(static_cast<std::int64_t>(i + 1))}});
        screens.push_back({frame, description});
    }
    return screens;
}

platform::Point X11Screens::mouseLocation() {
    auto monitors = desktops_.monitors();
    auto [x, y] = desktops_.pointer();
    if (monitors.empty()) return {double(x), double(y)};
    auto& main = monitors.front();
    return {double(x - main.x), double(main.height) - double(y - main.y)};
}

}  // namespace x11
