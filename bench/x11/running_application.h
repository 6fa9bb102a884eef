#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "child_process.h"
#include "desktop_session.h"
#include "tray_reader.h"

namespace bench_x11 {

// The application program running in a desktop session, its tray item registered with the
// session's watcher. Its pid is the one that owns the item's bus name, so what is measured is
// the process that serves the tray, however the command handed over to it. Stopped when it
// goes.
class RunningApplication {
public:
    explicit RunningApplication(const x11test::DesktopSession& session);
    RunningApplication(const RunningApplication&) = delete;
    RunningApplication& operator=(const RunningApplication&) = delete;
    ~RunningApplication();

    pid_t pid() const { return pid_; }
    const x11test::ItemAddress& item() const { return item_; }
    x11test::TrayReader& reader() { return reader_; }

private:
    x11test::ChildProcess process_;
    x11test::TrayReader reader_;
    x11test::ItemAddress item_;
    pid_t pid_ = -1;
};

// The process's resident memory in MB (VmRSS).
double residentMegabytes(pid_t pid);
// Whether any GTK library is mapped into the process.
bool gtkLoaded(pid_t pid);
// Voluntary and involuntary context switches of every thread of the process so far: each time
// one of them went to sleep and was woken, or was put aside.
long contextSwitches(pid_t pid);

}  // namespace bench_x11
