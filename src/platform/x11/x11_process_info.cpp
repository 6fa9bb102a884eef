/*
 * Answers questions about the running process from uname, getpid and the shared command path
 * lookup.
 */
#include "platform/x11/x11_process_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>

#include "platform/linux/program_paths.h"

namespace x11 {

platform::OperatingSystemVersion X11ProcessInfo::operatingSystemVersion() {
    platform::OperatingSystemVersion version;
    struct utsname system {};
    if (::uname(&system) != 0) return version;
    // sscanf stops at the first mismatch and leaves the rest at 0: "6.8.0-45-generic" gives 6, 8,
    // 0 and "6.1-rc3" gives 6, 1, 0.
    long long major = 0, minor = 0, patch = 0;
    std::sscanf(system.release, "%lld.%lld.%lld", &major, &minor, &patch);
    return {major, minor, patch};
}

std::int32_t X11ProcessInfo::processIdentifier() {
    return static_cast<std::int32_t>(::getpid());
}

std::optional<std::string> X11ProcessInfo::executablePath() {
    return linuxhost::commandPath();
}

}  // namespace x11
