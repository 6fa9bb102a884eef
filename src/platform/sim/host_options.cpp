#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/sim/password_database.h"
#include "platform/sim/sim_host.h"

namespace sim {

namespace {

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string userHome() {
    if (auto home = variable("HOME")) return withoutTrailingSlash(*home);
    return passwordDatabaseHome().value_or("/");
}

// XDG folders count only as absolute paths.
std::string xdgFolder(const char* name) {
    auto value = variable(name);
    return value && value->front() == '/' ? withoutTrailingSlash(*value) : "";
}

}  // namespace

bool homeVariableIsSet() {
    return variable("HOME").has_value();
}

HostOptions HostOptions::fromEnvironment() {
    HostOptions options;
    options.worldPath = variable("KORVEL_WORLD");
    options.outDir = variable("KORVEL_SIM_OUT");
    options.home = userHome();
    if (auto root = variable("KORVEL_SIM_ROOT"); root && isFolder(*root))
        options.root = withoutTrailingSlash(*root);
    options.xdgConfigHome = xdgFolder("XDG_CONFIG_HOME");
    options.xdgDataHome = xdgFolder("XDG_DATA_HOME");
    options.terminateEndsProcess = true;
    return options;
}

}  // namespace sim
