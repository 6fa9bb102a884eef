#pragma once

namespace conformance {

// Gives this process a D-Bus session bus of its own, started on the first call and ended after
// the process, so the distributed centre is checked on a real bus that no other test hears.
// GLib keeps one session connection per process, so the bus outlives every host. Whether a bus
// could be started.
bool usePrivateSessionBus();

}  // namespace conformance
