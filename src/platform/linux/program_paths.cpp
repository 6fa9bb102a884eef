/*
 * Finds the installed programs from the running executable's own link in /proc, not from argv or
 * PATH. `commandPath` reduces either executable to the command's path, and the other two functions
 * build on that path. An absent path passes through as absent, or becomes exit status 127.
 */
#include "platform/linux/program_paths.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace linuxhost {

namespace {

std::optional<std::string> runningExecutable() {
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // `readlink` cuts a long path silently, so a full buffer counts as failure.
    if (n <= 0 || static_cast<size_t>(n) >= sizeof buffer) return std::nullopt;
    return std::string(buffer, static_cast<size_t>(n));
}

struct SplitPath {
    std::string folder;
    std::string name;
};

SplitPath split(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

std::string libexecBeside(const std::string& command, const std::string& name) {
    return split(command).folder + "/" + applicationProgramFolder + "/" + name;
}

}  // namespace

std::optional<std::string> commandPath() {
    auto executable = runningExecutable();
    if (!executable) return std::nullopt;
    // From /opt/k/libexec/korvel the splits give /opt/k/libexec and korvel, then /opt/k and
    // libexec, so the answer is /opt/k/korvel.
    auto [folder, name] = split(*executable);
    auto [parent, folderName] = split(folder);
    if (folderName == applicationProgramFolder) return parent + "/" + name;
    return executable;
}

std::optional<std::string> libexecProgram(const std::string& name) {
    auto command = commandPath();
    if (!command) return std::nullopt;
    return libexecBeside(*command, name);
}

int runApplicationProgram(char** argv) {
    auto command = commandPath();
    if (!command) {
        std::fprintf(stderr, "korvel: cannot find the running program: %s\n", std::strerror(errno));
        return 127;
    }
    // The application program is looked up under the command's own file name, so both must be
    // named alike.
    auto program = libexecBeside(*command, split(*command).name);
    ::execv(program.c_str(), argv);
    std::fprintf(stderr, "korvel: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
    return 127;
}

}  // namespace linuxhost
