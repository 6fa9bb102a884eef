/*
 * Runs a dbus-daemon on a socket beside the run's home, hands it out once that socket exists, and
 * terminates it on destruction.
 */
#include "private_bus.h"

#include <signal.h>

namespace e2e {

using namespace std::chrono_literals;

// address_ is declared before daemon_, so it is already built when the daemon's arguments read it.
PrivateBus::PrivateBus(const KorvelRun& run, std::string socket)
    : address_("unix:path=" + socket),
      daemon_(dbusDaemon, {"--session", "--nofork", "--address=" + address_}, run.environment()) {}

std::unique_ptr<PrivateBus> PrivateBus::start(const KorvelRun& run) {
    if (!std::filesystem::exists(dbusDaemon)) return nullptr;
    auto socket = run.home().parent_path() / "bus";
    std::unique_ptr<PrivateBus> bus(new PrivateBus(run, socket.string()));
    if (!eventually([&] { return std::filesystem::exists(socket); })) return nullptr;
    return bus;
}

PrivateBus::~PrivateBus() {
    daemon_.signal(SIGTERM);
    daemon_.wait(5s);
}

}  // namespace e2e
