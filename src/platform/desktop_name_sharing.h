#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace platform {

// A desktop's number as the listing counts desktops, across every display from 1.
using DesktopNumber = std::int64_t;

// Shares the program's desktop names with the window manager, so that its pagers and every
// other desktop tool show them too. A host whose window manager keeps no names it can write
// offers none. Main thread only.
class DesktopNameSharing {
public:
    virtual ~DesktopNameSharing() = default;

    // The names the program gives now, by desktop number: these show in the window manager.
    // A desktop left out keeps the window manager's own name; one that had a name from here
    // before gets back the name it had before that, wherever the earlier call came from (this
    // process or another). Empty: every name goes back. The window manager's list is written
    // only when this changes it.
    virtual void shareDesktopNames(const std::map<DesktopNumber, std::string>& names) = 0;
};

}  // namespace platform
