#import "platform/mac/mac_process_launcher.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/mac/rules/termination_status.h"

extern char** environ;

namespace mac {

namespace {

// Waits for the child to end; false when it cannot be waited for.
bool waitFor(pid_t child, int& status) {
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return true;
}

// The signals this process ignores or blocks (a watcher ignores interrupts and broken pipes)
// would stay so in the child: it starts with every signal's default action, none blocked.
class DefaultSignals {
public:
    DefaultSignals() {
        ::posix_spawnattr_init(&attributes_);
        sigset_t all, none;
        sigfillset(&all);
        sigemptyset(&none);
        ::posix_spawnattr_setsigdefault(&attributes_, &all);
        ::posix_spawnattr_setsigmask(&attributes_, &none);
        ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~DefaultSignals() { ::posix_spawnattr_destroy(&attributes_); }
    DefaultSignals(const DefaultSignals&) = delete;
    DefaultSignals& operator=(const DefaultSignals&) = delete;

    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

struct Started {
    pid_t child = 0;
    std::optional<platform::LaunchError> error;
};

Started spawn(const std::string& executable, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{executable};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> vector;
    for (auto& word : words) vector.push_back(word.data());
    vector.push_back(nullptr);
    DefaultSignals signals;
    Started started;
    int error = ::posix_spawn(&started.child, executable.c_str(), nullptr, signals.get(),
                              vector.data(), environ);
    if (error != 0) started.error = platform::LaunchError{executable + ": " + std::strerror(error)};
    return started;
}

class MacProcessLauncher : public platform::ProcessLauncher {
public:
    platform::TaskResult runToExit(const std::string& executable,
                                   const std::vector<std::string>& arguments) override {
        auto started = spawn(executable, arguments);
        if (started.error) return {std::nullopt, started.error};
        int status = 0;
        if (!waitFor(started.child, status))
            return {std::nullopt, platform::LaunchError{executable + ": " + std::strerror(errno)}};
        return {terminationStatusOf(status), std::nullopt};
    }

    std::optional<platform::LaunchError> start(const std::string& executable,
                                               const std::vector<std::string>& arguments) override {
        auto started = spawn(executable, arguments);
        if (started.error) return started.error;
        // Reaped when it ends, so it leaves no zombie behind while this process runs on.
        std::thread([child = started.child] {
            int status = 0;
            waitFor(child, status);
        }).detach();
        return std::nullopt;
    }
};

}  // namespace

std::unique_ptr<platform::ProcessLauncher> makeProcessLauncher() {
    return std::make_unique<MacProcessLauncher>();
}

}  // namespace mac
