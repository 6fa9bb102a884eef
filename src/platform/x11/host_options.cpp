#include <cstdlib>

#include "platform/linux/user_folders.h"
#include "platform/x11/x11_host.h"

namespace x11 {

HostOptions HostOptions::fromEnvironment() {
    HostOptions options;
    // Read now: the host keeps to the display it was made for.
    options.display = linuxhost::environmentVariable("DISPLAY");
    options.home = linuxhost::userHome();
    // Empty when the variable names no folder: the host then takes the folder's default.
    options.xdgConfigHome = linuxhost::xdgBaseFolder(std::getenv("XDG_CONFIG_HOME")).value_or("");
    options.xdgDataHome = linuxhost::xdgBaseFolder(std::getenv("XDG_DATA_HOME")).value_or("");
    return options;
}

}  // namespace x11
