#include "host/sim/private_session_bus.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <string>

namespace conformance {

namespace {

constexpr char daemonPath[] = "/usr/bin/dbus-daemon";

// The daemon's address, or empty. The daemon ends when this process does: the kernel signals it
// once the process has gone, so GLib's session connection, which ends the process when its bus
// closes, never sees the bus go. A daemon ended from here, at exit, could take the test with it.
std::string startDaemon() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return {};
    pid_t parent = ::getpid();
    pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(1);
        ::dup2(ends[1], STDOUT_FILENO);
        // It prints its address once it listens: reading that is the wait for it.
        char* argv[] = {const_cast<char*>(daemonPath), const_cast<char*>("--session"),
                        const_cast<char*>("--nofork"), const_cast<char*>("--print-address"),
                        nullptr};
        ::execv(daemonPath, argv);
        ::_exit(127);
    }
    ::close(ends[1]);
    std::string address;
    char c;
    while (child > 0 && ::read(ends[0], &c, 1) == 1 && c != '\n') address += c;
    ::close(ends[0]);
    return address;
}

}  // namespace

bool usePrivateSessionBus() {
    static const bool ready = [] {
        auto address = startDaemon();
        return !address.empty() && ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1) == 0;
    }();
    return ready;
}

}  // namespace conformance
