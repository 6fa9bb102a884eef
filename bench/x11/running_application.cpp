/*
 * Starts the application in a desktop session, finds the process that serves its tray item, and
 * reads from /proc what that process costs. The constructor waits for the item to register, then
 * asks the bus daemon which pid owns the item's bus name. The measuring functions need only that
 * pid and keep no state between calls. A caller takes one threadActivity snapshot before a pause
 * and one after it, and hands both, the earlier first, to activityBetween for the difference.
 */
#include "running_application.h"

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace bench_x11 {

namespace {

using namespace std::chrono_literals;

x11test::ChildProcess::Options logIn(const x11test::DesktopSession& session) {
    return {session.home() / "application.log"};
}

pid_t busNameOwnerPid(GDBusConnection* bus, const std::string& name) {
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "GetConnectionUnixProcessID", g_variant_new("(s)", name.c_str()), G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    // A null reply means the call has set `error`. Its message is copied before the error is
    // freed, because the exception needs the text afterwards.
    if (!reply) {
        std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error("no pid for the tray item's bus name: " + message);
    }
    guint32 pid = 0;
    g_variant_get(reply, "(u)", &pid);
    g_variant_unref(reply);
    return static_cast<pid_t>(pid);
}

// The value of a "Name:   value kB" line of /proc/PID/status, or of each thread's.
long statusField(const std::filesystem::path& status, const std::string& field) {
    std::ifstream file(status);
    std::string name;
    long value = 0;
    // Reads the first word of a line and drops the rest unless it matches. Whole words are
    // compared, so "voluntary_ctxt_switches" does not match the "nonvoluntary_ctxt_switches" line.
    // A file that cannot be opened, or lacks the field, gives 0.
    while (file >> name) {
        if (name == field + ":" && file >> value) return value;
        file.ignore(1 << 16, '\n');
    }
    return 0;
}

}  // namespace

RunningApplication::RunningApplication(const x11test::DesktopSession& session)
    : process_({KORVEL_EXECUTABLE}, session.environment(), logIn(session)),
      reader_(session.busAddress()) {
    auto item = reader_.waitForItem(10s);
    if (!item)
        throw std::runtime_error("the application's tray item never registered; its log:\n" +
                                 testsupport::readFile(logIn(session).log));
    item_ = *item;
    pid_ = busNameOwnerPid(reader_.bus(), item_.busName);
}

RunningApplication::~RunningApplication() {
    process_.stop();
}

double residentMegabytes(pid_t pid) {
    auto status = std::filesystem::path("/proc") / std::to_string(pid) / "status";
    // VmRSS is in kB, so 15360 becomes 15.
    return static_cast<double>(statusField(status, "VmRSS")) / 1024;
}

bool gtkLoaded(pid_t pid) {
    std::ifstream maps(std::filesystem::path("/proc") / std::to_string(pid) / "maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("/libgtk") != std::string::npos) return true;
    return false;
}

std::map<pid_t, ThreadActivity> threadActivity(pid_t pid) {
    std::map<pid_t, ThreadActivity> threads;
    std::error_code error;
    auto tasks = std::filesystem::path("/proc") / std::to_string(pid) / "task";
    // With the error code, a process that is already gone gives an empty map rather than an
    // exception on opening its directory.
    for (auto& task : std::filesystem::directory_iterator(tasks, error)) {
        ThreadActivity activity;
        std::ifstream(task.path() / "comm") >> activity.name;
        double nanoseconds = 0;
        // The first number in schedstat is the time spent on a core in nanoseconds: 2500000
        // becomes 0.0025 s. If it cannot be read, the time stays 0.
        if (std::ifstream(task.path() / "schedstat") >> nanoseconds)
            activity.cpuSeconds = nanoseconds / 1e9;
        activity.switches = statusField(task.path() / "status", "voluntary_ctxt_switches") +
                            statusField(task.path() / "status", "nonvoluntary_ctxt_switches");
        threads[std::stoi(task.path().filename().string())] = activity;
    }
    return threads;
}

ActivityBetween activityBetween(const std::map<pid_t, ThreadActivity>& before,
                                const std::map<pid_t, ThreadActivity>& after) {
    ActivityBetween between;
    for (const auto& [thread, then] : before) {
        auto now = after.find(thread);
        long woken = 1;
        if (now == after.end()) {
            ++between.threadsEnded;
        } else {
            // Both counts are running totals, so 120 switches before and 123 after mean 3 wakeups.
            between.cpuSeconds += now->second.cpuSeconds - then.cpuSeconds;
            woken = now->second.switches - then.switches;
        }
        between.wakeups += woken;
        if (woken > 0) between.wokenThreads.push_back(then.name);
    }
    for (const auto& [thread, now] : after) {
        // A new thread has no earlier total to subtract, so its whole count is the difference. It
        // is named even with 0 switches.
        if (before.count(thread)) continue;
        ++between.threadsStarted;
        between.cpuSeconds += now.cpuSeconds;
        between.wakeups += now.switches;
        between.wokenThreads.push_back(now.name);
    }
    return between;
}

}  // namespace bench_x11
