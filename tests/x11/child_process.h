#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace x11test {

// The whole environment of a child: nothing is inherited.
using Environment = std::map<std::string, std::string>;

// A program the fixture runs: standard input empty, standard output and error appended to a
// log, and, when asked, the write end of a readiness pipe as descriptor 3 (Xvfb's -displayfd,
// dbus-daemon's --print-address, the watcher's --ready-fd).
//
// A child gets SIGTERM when the test program dies, so a crash or a timeout's kill leaves no
// X server or bus behind; otherwise stop() ends it by its pid.
class ChildProcess {
public:
    struct Options {
        std::filesystem::path log;
        bool readinessPipe = false;
    };
    // Looks the program up on PATH when it holds no slash.
    ChildProcess(const std::vector<std::string>& command, const Environment& environment,
                 const Options& options);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const { return pid_; }
    bool running();
    // The first line written to the readiness pipe, without its line feed; absent when the
    // pipe closes first (the child died) or the time runs out.
    std::optional<std::string> readinessLine(std::chrono::milliseconds timeout);
    // Waits for the child to end by itself: its exit status, absent when the time ran out or
    // a signal ended it.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    // SIGTERM, then SIGKILL when it has not ended within `grace`; then reaped.
    void stop(std::chrono::milliseconds grace = std::chrono::seconds(3));

private:
    bool reap(bool block);

    pid_t pid_ = -1;
    int readinessFd_ = -1;
    std::string readiness_;
    std::optional<int> waitStatus_;
};

}  // namespace x11test
