#include "platform/linux/process_identity.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>

namespace linuxhost {

std::optional<unsigned long long> processStartTime(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    // The command name may hold spaces and parentheses: fields count from the last ")".
    auto close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    // After the name: state is field 3, start time field 22.
    for (int index = 3; index < 22; ++index)
        if (!(fields >> field)) return std::nullopt;
    unsigned long long start = 0;
    if (!(fields >> start)) return std::nullopt;
    return start;
}

std::optional<unsigned long long> ownStartTime() {
    // Read again in a forked child, which is a process of its own.
    thread_local int pid = 0;
    thread_local std::optional<unsigned long long> start;
    if (pid != ::getpid()) {
        pid = ::getpid();
        start = processStartTime(pid);
    }
    return start;
}

bool pidInUse(int pid) {
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

bool processRuns(int pid, unsigned long long startTime) {
    return pidInUse(pid) && processStartTime(pid) == startTime;
}

}  // namespace linuxhost
