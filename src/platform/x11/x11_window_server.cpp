/*
 * Serves desktops and monitors in window server terms. Each call asks LiveDesktops again, so a
 * display id is valid only against the list of that moment. The UUID depends on the monitor's name
 * alone and so survives a change of place in the list.
 */
#include "platform/x11/x11_window_server.h"

#include <cstdio>

#include "platform/x11/desktop_spaces.h"

namespace x11 {

std::string monitorUUID(const std::string& name) {
    // Two FNV-1a hashes of the name with different offsets give the UUID's 128 bits.
    auto hash = [&name](std::uint64_t value) {
        // The unsigned char keeps bytes above 127 from being sign-extended into the hash; the
        // product wraps modulo 2^64.
        for (unsigned char c : name) value = (value ^ c) * 1099511628211ull;
        return value;
    };
    std::uint64_t high = hash(14695981039346656037ull);
    // Seeded from the first hash, so both halves depend on the whole name.
    std::uint64_t low = hash(high ^ 0x9e3779b97f4a7c15ull);
    char text[37];
    // 32 hex digits, 4 hyphens and the terminator fill the 37 bytes exactly.
    std::snprintf(text, sizeof text, "%08llX-%04llX-%04llX-%04llX-%012llX",
                  (unsigned long long)(high >> 32), (unsigned long long)((high >> 16) & 0xffff),
                  (unsigned long long)(high & 0xffff), (unsigned long long)(low >> 48),
                  (unsigned long long)(low & 0xffffffffffffull));
    return text;
}

std::optional<platform::Value> X11WindowServer::copyManagedDisplaySpaces(platform::ConnectionID) {
    return managedDisplaySpaces(desktops_.desktops(), sharedNames_());
}

std::optional<Monitor> X11WindowServer::monitor(platform::DisplayID display) {
    auto monitors = desktops_.monitors();
    // Ids start at 1, so 0 and ids past the end, such as a monitor since unplugged, give nothing.
    if (display < 1 || display > monitors.size()) return std::nullopt;
    return monitors[display - 1];
}

platform::Rect X11WindowServer::displayBounds(platform::DisplayID display) {
    auto monitors = desktops_.monitors();
    if (display < 1 || display > monitors.size()) return {};
    auto& main = monitors.front();
    auto& shown = monitors[display - 1];
    // No flip here: y stays down, unlike the frames of X11Screens.
    return {double(shown.x - main.x), double(shown.y - main.y), double(shown.width),
            double(shown.height)};
}

std::optional<std::string> X11WindowServer::displayUUID(platform::DisplayID display) {
    auto shown = monitor(display);
    if (!shown) return std::nullopt;
    return monitorUUID(shown->name);
}

}  // namespace x11
