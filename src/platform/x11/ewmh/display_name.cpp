/*
 * Decides from the text of a display name alone, without connecting: ":0.1" and "unix/:0" are
 * local, "host:0" and a bare "0" are not.
 */
#include "platform/x11/ewmh/display_name.h"

namespace x11 {

bool isLocalDisplay(std::string_view name) {
    std::string_view protocol;
    if (auto slash = name.rfind('/'); slash != std::string_view::npos) {
        protocol = name.substr(0, slash);
        name.remove_prefix(slash + 1);
    }
    auto colon = name.rfind(':');
    if (colon == std::string_view::npos) return false;
    auto host = name.substr(0, colon);
    return protocol == "unix" || host.empty() || host == "unix";
}

}  // namespace x11
