/*
 * Passes the user's desktop names to the window manager, keyed by number instead of space key, as
 * long as the host offers sharing and the setting is on.
 */
#include "model/shared_names.h"

namespace model {

std::map<platform::DesktopNumber, std::string> namesByDesktopNumber(const Desktops& desktops) {
    std::map<platform::DesktopNumber, std::string> names;
    for (const auto& display : desktops.displays)
        for (const auto& space : display.spaces) {
            // Full-screen spaces all have number 0 and would overwrite one another under it.
            if (!space.isDesktop) continue;
            auto name = desktops.names.find(space.key);
            if (name != desktops.names.end() && !name->second.empty())
                names[space.number] = name->second;
        }
    return names;
}

bool sharingNames(platform::Host& host) {
    // The host is asked first, so the setting is not read where sharing is impossible.
    return host.desktopNameSharing() && host.defaults().boolean(shareNamesKey);
}

void shareNames(platform::Host& host, const Desktops& desktops) {
    if (sharingNames(host))
        host.desktopNameSharing()->shareDesktopNames(namesByDesktopNumber(desktops));
}

void setSharingNames(platform::Host& host, bool on, const Desktops& desktops) {
    auto* sharing = host.desktopNameSharing();
    if (!sharing) return;
    host.defaults().set(shareNamesKey, on);
    // An empty map is what withdraws the names when switching off.
    sharing->shareDesktopNames(on ? namesByDesktopNumber(desktops)
                                  : std::map<platform::DesktopNumber, std::string>{});
}

}  // namespace model
