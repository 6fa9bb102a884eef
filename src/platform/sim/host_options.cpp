/*
 * Builds the host's options from environment variables, with folders resolved by the linuxhost
 * helpers. A root folder is taken only when it exists as a folder; otherwise options.root stays as
 * constructed.
 */
#include <sys/stat.h>

#include <cstdlib>

#include "platform/linux/user_folders.h"
#include "platform/sim/sim_host.h"

namespace sim {

namespace {

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The size check keeps the root folder itself: "/tmp/r//" becomes "/tmp/r", and "///" becomes "/".
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Empty when the variable names no folder: the host then takes the folder's default.
std::string xdgFolder(const char* name) {
    return linuxhost::xdgBaseFolder(std::getenv(name)).value_or("");
}

}  // namespace

HostOptions HostOptions::fromEnvironment() {
    HostOptions options;
    options.worldPath = linuxhost::environmentVariable("KORVEL_WORLD");
    options.outDir = linuxhost::environmentVariable("KORVEL_SIM_OUT");
    options.home = linuxhost::userHome();
    // stat follows symbolic links, so a link to a folder is accepted too.
    if (auto root = linuxhost::environmentVariable("KORVEL_SIM_ROOT"); root && isFolder(*root))
        options.root = withoutTrailingSlash(*root);
    options.xdgConfigHome = xdgFolder("XDG_CONFIG_HOME");
    options.xdgDataHome = xdgFolder("XDG_DATA_HOME");
    options.terminateEndsProcess = true;
    return options;
}

}  // namespace sim
