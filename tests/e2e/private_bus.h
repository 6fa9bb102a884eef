#pragma once

#include <memory>
#include <string>

#include "korvel_run.h"

namespace e2e {

// A D-Bus session bus of a run's own, so that runs never hear each other's notifications.
// Absent when the machine has no D-Bus daemon.
class PrivateBus {
public:
    static std::unique_ptr<PrivateBus> start(const KorvelRun& run);
    ~PrivateBus();

    const std::string& address() const { return address_; }

private:
    PrivateBus(const KorvelRun& run, std::string socket);

    std::string address_;
    Process daemon_;
};

inline constexpr char dbusDaemon[] = "/usr/bin/dbus-daemon";

}  // namespace e2e
