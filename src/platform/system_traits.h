#pragma once

#include <optional>
#include <string>

namespace platform {

// How the system shows every desktop at once, and so how the program labels its desktops there.
enum class MissionControlPath {
    // No such overview to label: the program makes no overlays and runs no watch timer; the
    // status item and its menu follow the system's notifications alone.
    none,
    // Mission Control drawn by the Dock: the spaces bar is read from the Dock's accessibility
    // tree (the legacy path).
    dockDrawn,
    // Mission Control's slim spaces bar, a window of its own in the window list.
    slimBar,
};

// What kind of system the program runs on: the few answers that differ between a Mac and a
// Linux desktop, each a decision the program's own logic would otherwise make on macOS's terms.
// Every host answers each one; an answer holds for the run. Main thread only.
class SystemTraits {
public:
    virtual ~SystemTraits() = default;

    // Which overview of the desktops there is to label. A Mac answers by its version: the Dock
    // draws Mission Control up to macOS 26, the slim bar shows it from 27 on. A system without
    // Mission Control answers `none`.
    virtual MissionControlPath missionControlPath() = 0;

    // Whether reading the desktops' overview and other programs' windows needs the user's leave:
    // the Accessibility permission on a Mac. When it does not, the program offers no permission
    // in its menu, asks for none at launch and never warns of one in its status title.
    virtual bool accessibilityPermissionApplies() = 0;

    // The folder of the name and colour store (an absolute path, no trailing slash), and of
    // everything kept beside the store: the status file, the copies of unreadable files, the
    // lock. It need not exist yet: the store makes it, private, on its first save. Each system's
    // place for a program's data: ~/Library/Application Support/Korvel on a Mac,
    // $XDG_DATA_HOME/korvel on a Linux desktop.
    virtual std::string storeFolder() = 0;

    // The name under which UI::systemSymbolImage finds the system's warning symbol, which the
    // status item shows while the permission is missing; absent when the system has none, and
    // the status item then shows the warning's title alone.
    virtual std::optional<std::string> warningSymbolName() = 0;
};

}  // namespace platform
