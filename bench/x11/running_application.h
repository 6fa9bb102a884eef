#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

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
// What one thread has done so far: its processor time (the scheduler's count, so that a tenth of
// a percent is not lost in the 10-ms ticks of /proc/PID/stat) and its voluntary and involuntary
// context switches (each time it slept and was woken, or was put aside).
struct ThreadActivity {
    std::string name;
    double cpuSeconds = 0;
    long switches = 0;
};
// Every thread of the process, by its id.
std::map<pid_t, ThreadActivity> threadActivity(pid_t pid);

// What the process did between two looks. A thread that ended in between counts as woken once
// (what it did before it ended is lost with it); one that started counts with all it did.
struct ActivityBetween {
    double cpuSeconds = 0;
    long wakeups = 0;
    int threadsStarted = 0;
    int threadsEnded = 0;
    std::vector<std::string> wokenThreads;
};
ActivityBetween activityBetween(const std::map<pid_t, ThreadActivity>& before,
                                const std::map<pid_t, ThreadActivity>& after);

}  // namespace bench_x11
