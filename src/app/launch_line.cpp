#include "app/launch_line.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace app {

namespace {

// A frame's side as a whole number of points, the fraction cut off. Sizes no display has
// (beyond 64-bit integers) read as 0 rather than overflow.
std::string truncated(double points) {
    constexpr double limit = 9.2e18;
    if (!std::isfinite(points) || std::fabs(points) >= limit) return "0";
    return std::to_string(static_cast<std::int64_t>(points));
}

std::string boolText(bool value) {
    return value ? "true" : "false";
}

template <typename T, typename Format>
std::string bracketed(const std::vector<T>& elements, Format format) {
    std::string list = "[";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) list += ", ";
        list += format(elements[i]);
    }
    return list + "]";
}

}  // namespace

std::string launchLine(const platform::OperatingSystemVersion& os, bool dockDrawn, bool trusted,
                       const std::vector<platform::Screen>& screens,
                       const std::vector<model::DisplayInfo>& displays) {
    // Appended piece by piece: g++ 12 in Release reports a false -Wrestrict overlap for a
    // literal prepended to a temporary string.
    auto screenList = bracketed(screens, [](const platform::Screen& screen) {
        std::string size = "\"";
        size += truncated(screen.frame.width);
        size += 'x';
        size += truncated(screen.frame.height);
        size += '"';
        return size;
    });
    auto spaceCounts = bracketed(displays, [](const model::DisplayInfo& display) {
        return std::to_string(display.spaces.size());
    });
    return "launch: macOS " + std::to_string(os.major) + "." + std::to_string(os.minor) + "." +
           std::to_string(os.patch) + " dock-drawn=" + boolText(dockDrawn) +
           " accessibility=" + boolText(trusted) + " screens=" + screenList +
           " desktops=" + spaceCounts;
}

}  // namespace app
