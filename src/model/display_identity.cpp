#include "model/display_identity.h"

namespace model {

platform::DisplayID displayID(platform::Host& host, const platform::Screen& screen) {
    // Wraps like the platform's unsigned 32-bit reading of a number.
    if (auto number = screen.deviceDescription["NSScreenNumber"].integer())
        return static_cast<platform::DisplayID>(*number);
    return host.windowServer().mainDisplayID();
}

std::string displayUUID(platform::Host& host, platform::DisplayID display) {
    return host.windowServer().displayUUID(display).value_or("");
}

const DisplayInfo* displayInfoForScreen(platform::Host& host, const platform::Screen& screen,
                                        const std::vector<DisplayInfo>& displays) {
    auto uuid = displayUUID(host, displayID(host, screen));
    for (auto& info : displays)
        if (info.identifier == uuid) return &info;
    // With one display the window server may call it "Main" rather than by its UUID.
    if (displays.size() == 1) return &displays.front();
    return nullptr;
}

}  // namespace model
