/*
 * Starts a program with fork and execve, listens to it through a pipe, and ends it by signal. The
 * constructor prepares everything before the fork; the child then wires its descriptors and
 * becomes the program, while the parent keeps just the read end of the readiness pipe. reap()
 * alone calls waitpid and caches the result in waitStatus_, so running(), waitForExit() and stop()
 * agree and still work after the child has ended. The destructor stops the child before it closes
 * the pipe.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace x11test {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped to 0 because poll takes a negative timeout as no limit, so a deadline already past would
// wait forever.
int millisecondsUntil(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The pointers lead into the given strings, which must outlive the list and stay unchanged. execve
// finds the end of the list by the null pointer.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> list;
    for (auto& string : strings) list.push_back(string.data());
    list.push_back(nullptr);
    return list;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Environment& environment,
                           const Options& options) {
    // Everything the child needs is made before the fork: between fork and exec, a child of a
    // program with threads may only make system calls.
    std::vector<std::string> arguments = command;
    std::vector<std::string> variables;
    for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
    auto argv = pointers(arguments);
    auto envp = pointers(variables);
    std::string path = command.at(0);
    // execve searches no folders, so a bare name is tried in three fixed ones, first match
    // winning: "Xvfb" may become "/usr/bin/Xvfb". Without a match the name stays bare.
    if (path.find('/') == std::string::npos) {
        for (const char* folder : {"/usr/local/bin/", "/usr/bin/", "/bin/"})
            if (access((folder + path).c_str(), X_OK) == 0) {
                path = folder + path;
                break;
            }
    }
    // Append mode lets several children share one log without overwriting each other.
    // Close-on-exec applies to this descriptor but not to the copies dup2 makes, so the program
    // keeps only those.
    int log = open(options.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log < 0) throw std::runtime_error("cannot open " + options.log.string());
    int readiness[2] = {-1, -1};
    if (options.readinessPipe && pipe2(readiness, O_CLOEXEC) != 0) {
        close(log);
        throw std::runtime_error("cannot make a pipe");
    }
    pid_t parent = getpid();

    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(127);  // the test program died before the line above
        int nothing = open("/dev/null", O_RDONLY);
        dup2(nothing, 0);
        dup2(log, 1);
        dup2(log, 2);
        if (readiness[1] >= 0) dup2(readiness[1], 3);
        execve(path.c_str(), argv.data(), envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and stdio buffers copied
        // from the test program, and the parent sees exit status 127, not an exception.
        _exit(127);
    }
    close(log);
    // While the parent held a write end, the pipe would not report its end after the child died,
    // and readinessLine() would wait out its whole timeout.
    if (readiness[1] >= 0) close(readiness[1]);
    readinessFd_ = readiness[0];
    // A destructor does not run for an object whose constructor throws, so the read end is closed
    // here.
    if (pid_ < 0) {
        if (readinessFd_ >= 0) close(readinessFd_);
        throw std::runtime_error("cannot start " + path);
    }
}

ChildProcess::~ChildProcess() {
    stop();
    if (readinessFd_ >= 0) close(readinessFd_);
}

bool ChildProcess::reap(bool block) {
    // A child can be collected only once, and its pid may be reused afterwards, so a known status
    // is returned without another waitpid.
    if (waitStatus_) return true;
    int status = 0;
    pid_t result;
    do result = waitpid(pid_, &status, block ? 0 : WNOHANG);
    while (result < 0 && errno == EINTR);
    if (result != pid_) return false;
    waitStatus_ = status;
    return true;
}

bool ChildProcess::running() {
    return !reap(false);
}

std::optional<std::string> ChildProcess::readinessLine(std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    while (readinessFd_ >= 0) {
        // Text from an earlier read is checked before waiting. The line stays in the buffer, so a
        // later call returns it again.
        if (auto end = readiness_.find('\n'); end != std::string::npos)
            return readiness_.substr(0, end);
        pollfd pipe{readinessFd_, POLLIN, 0};
        int ready = poll(&pipe, 1, millisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char buffer[256];
        auto count = read(readinessFd_, buffer, sizeof buffer);
        if (count <= 0) {
            close(readinessFd_);
            readinessFd_ = -1;
            return std::nullopt;
        }
        readiness_.append(buffer, static_cast<std::size_t>(count));
    }
    return std::nullopt;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    if (!reap(false)) {
        // A pid descriptor turns readable when the child ends: a wait with no signal handler
        // and no polling.
        int child = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
        if (child < 0) throw std::runtime_error("pidfd_open failed");
        pollfd ended{child, POLLIN, 0};
        auto deadline = Clock::now() + timeout;
        while (poll(&ended, 1, millisecondsUntil(deadline)) < 0 && errno == EINTR) {
        }
        close(child);
        reap(false);
    }
    if (!waitStatus_ || !WIFEXITED(*waitStatus_)) return std::nullopt;
    return WEXITSTATUS(*waitStatus_);
}

void ChildProcess::stop(std::chrono::milliseconds grace) {
    if (pid_ <= 0 || !running()) return;
    kill(pid_, SIGTERM);
    // waitForExit() is also absent for a child that SIGTERM killed, so running() decides whether
    // SIGKILL is needed. SIGKILL cannot be caught, so the blocking reap can follow it.
    if (!waitForExit(grace) && running()) {
        kill(pid_, SIGKILL);
        reap(true);
    }
}

}  // namespace x11test
