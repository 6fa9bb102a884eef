#pragma once

namespace labels {

// Posted system-wide by the running application whenever it sees Mission Control open or
// close, so that a watcher in another process (--watch) can tell its scripts. Siblings of the
// store's change notification; like it, they carry nothing but their name.
inline constexpr char missionControlOpenedNotification[] =
    "com.quorvanelisket.korvel.missionControlOpened";
inline constexpr char missionControlClosedNotification[] =
    "com.quorvanelisket.korvel.missionControlClosed";

}  // namespace labels
