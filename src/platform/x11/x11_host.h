#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/host.h"

namespace x11 {

// Where the desktop session is and where the program keeps its files, normally read from the
// environment (DISPLAY, HOME, XDG_CONFIG_HOME, XDG_DATA_HOME). Tests fill it in code; empty XDG
// folders take their defaults under `home`.
struct HostOptions {
    std::optional<std::string> display;  // absent: none, and every read of the desktops fails
    std::string home;
    std::string xdgConfigHome;  // settings in korvel/, the login item in autostart/
    std::string xdgDataHome;    // the store in korvel/, the Trash in Trash/
    // The application's identifier (x11_process_info.h) when this process is the program, which
    // its own executable says; absent for any other, a test program say, as a bare executable
    // has no bundle identifier.
    std::optional<std::string> identifier;

    static HostOptions fromEnvironment();
};

// The host of a Linux desktop on X11: desktops and monitors from the X server, the tray item in
// the panel, GTK dialogs, and the rest from what both Linux hosts share.
std::unique_ptr<platform::Host> makeHost(HostOptions options);

}  // namespace x11
