#pragma once

#include <string>

#include "platform/desktop_name_sharing.h"
#include "platform/files.h"
#include "platform/x11/ewmh/desktop_names.h"
#include "platform/x11/ewmh/root_changes.h"
#include "platform/x11/names/names_before_sharing.h"

namespace x11 {

class Connection;

// Writes the program's desktop names into _NET_DESKTOP_NAMES, so that every pager shows them,
// and puts the window manager's names back when the program's go. What the list held before is
// kept in a file, so that any process puts it back: the application, or the command line
// whether the application runs or not. Every change runs under a server grab, the file's read
// and write included, so two processes that share names never interleave.
//
// The list is written only once a window manager keeps the desktops: one that starts clears or
// resets its list (openbox-session deletes it first), so whatever came before is lost.
class DesktopNamesWriteBack final : public platform::DesktopNameSharing {
public:
    // The connection and the file system must outlive this. `rememberedPath`: the file of the
    // names before, beside the store.
    DesktopNamesWriteBack(Connection& connection, platform::FileSystem& files,
                          std::string rememberedPath);

    void shareDesktopNames(const std::map<platform::DesktopNumber, std::string>& names) override;

    // The names shared last are written again when a window manager (re)started, when the
    // count changed (fluxbox then resets its list) or when the list changed (a pager renamed a
    // shared desktop, or a window manager wrote its own names after its start): the program's
    // names stay the truth while it shares them. Nothing is written when the list already
    // holds them. A window manager that starts sets its count before its names (openbox), and
    // names written in between would leave empty entries where its own names were to come: so
    // here nothing is written while the list is empty. One that never names its desktops
    // (xfwm4) gets the names again at the next call of shareDesktopNames.
    void rootChanged(const RootChanges& changes);

    // For a process that exits right after sharing (the command line): waits until the list
    // has been left alone for a moment, and writes again what somebody put back meanwhile.
    // openbox answers every write of the list by reading it and writing it back, without a
    // grab: a write of the next command that falls between the two is undone by the stale
    // copy. Waiting for that answer keeps this command's answer out of the next one's way, and
    // an entry found back at what it held before this process wrote it is written again, so
    // the answer to an earlier command cannot undo this one. An entry changed to anything else
    // is a pager's rename and stays.
    void awaitWindowManagersAnswer();

private:
    // Whether to wait for a window manager that set no names yet to set its own.
    enum class WindowManagerNames { awaited, notAwaited };
    void writeShared(WindowManagerNames names);
    NamesBefore readRemembered();
    void remember(const NamesBefore& names);
    void noteWritten(const std::vector<std::string>& before, const std::vector<std::string>& after);
    void writeUndoneAgain();

    // An entry this process changed: what it held before the first change, and what was
    // written last.
    struct WrittenEntry {
        std::string before;
        std::string written;
    };

    Connection& connection_;
    platform::FileSystem& files_;
    std::string rememberedPath_;
    GivenNames shared_;
    std::map<std::uint32_t, WrittenEntry> written_;
};

}  // namespace x11
