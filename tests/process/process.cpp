/*
 * Starts a child with posix_spawn, captures its standard output and error through two pipes, and
 * reaps it at most once. No thread reads in the background: bytes move into output_ and errors_
 * only while waitForOutput or wait calls readOutput, so a child that fills a pipe stalls until one
 * of them runs. A pipe descriptor of -1 means that stream has ended. waitStatus_ is set once the
 * child is reaped, and running, signal, wait and the destructor go through it before they touch
 * pid_.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

// Close-on-exec from the start, so a child spawned by another thread meanwhile does not
// inherit this pipe and keep it open past this child's end.
std::pair<int, int> makePipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    return {ends[0], ends[1]};
}

// Drains whatever is readable; false once the writer side is closed.
bool drain(int fd, std::string& into) {
    char buffer[4096];
    // One read takes at most 4096 bytes; the rest stays in the pipe, and the next poll reports it
    // again. An interrupted read counts as still open, so the caller does not close the pipe
    // early.
    auto n = read(fd, buffer, sizeof buffer);
    if (n > 0) into.append(buffer, static_cast<std::size_t>(n));
    return n > 0 || (n < 0 && errno == EINTR);
}

}  // namespace

Process::Process(const std::string& executable, const std::vector<std::string>& arguments,
                 const Environment& environment) {
    auto [outputRead, outputWrite] = makePipe();
    auto [errorRead, errorWrite] = makePipe();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The copies at 1 and 2 lose close-on-exec, so they survive into the program while the
    // original pipe ends close.
    posix_spawn_file_actions_adddup2(&actions, outputWrite, 1);
    posix_spawn_file_actions_adddup2(&actions, errorWrite, 2);

    std::vector<std::string> argumentStrings{executable};
    argumentStrings.insert(argumentStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers refer into argumentStrings, so that vector must be complete before this loop
    // and outlive the spawn. The same holds for environmentStrings and envp.
    for (auto& argument : argumentStrings) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> environmentStrings;
    for (auto& [name, value] : environment) environmentStrings.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& entry : environmentStrings) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    // The executable is taken as a path, with no PATH search, and a failure comes back as the
    // return value.
    int error = posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds a write end, reading the pipe never reports its end.
    close(outputWrite);
    close(errorWrite);
    outputPipe_ = outputRead;
    errorPipe_ = errorRead;
    if (error != 0) {
        // The destructor does not run for a constructor that throws, so the pipes are closed here.
        close(outputPipe_);
        close(errorPipe_);
        throw std::runtime_error("cannot start " + executable);
    }
}

Process::~Process() {
    if (running()) {
        kill(pid_, SIGKILL);
        // SIGKILL cannot be caught, so this blocking wait ends, and no zombie is left.
        reap(0);
    }
    if (outputPipe_ >= 0) close(outputPipe_);
    if (errorPipe_ >= 0) close(errorPipe_);
}

bool Process::reap(int options) {
    // A second waitpid on a reaped child would fail, and its pid may by then belong to another
    // process.
    if (waitStatus_) return true;
    int status = 0;
    pid_t result;
    do result = waitpid(pid_, &status, options);
    while (result < 0 && errno == EINTR);
    // With WNOHANG, waitpid gives 0 while the child still runs.
    if (result != pid_) return false;
    waitStatus_ = status;
    return true;
}

bool Process::running() {
    return !reap(WNOHANG);
}

void Process::signal(int number) {
    if (running()) kill(pid_, number);
}

bool Process::readOutput(Deadline deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // The cast drops fractions, so less than a whole millisecond left counts as passed.
    if (left.count() <= 0 || (outputPipe_ < 0 && errorPipe_ < 0)) return false;
    pollfd fds[] = {{outputPipe_, POLLIN, 0}, {errorPipe_, POLLIN, 0}};
    // A timeout or an interrupted poll is not the end: the next call checks the deadline again. A
    // descriptor of -1 is ignored by poll, so one stream can end before the other.
    if (poll(fds, 2, static_cast<int>(left.count())) <= 0) return true;
    std::string* buffers[] = {&output_, &errors_};
    int* pipes[] = {&outputPipe_, &errorPipe_};
    for (int i = 0; i < 2; ++i) {
        // A hang-up sets revents too, though only POLLIN was asked for; drain then takes any
        // leftover bytes before it sees the end.
        if (!fds[i].revents || drain(*pipes[i], *buffers[i])) continue;
        close(*pipes[i]);
        *pipes[i] = -1;
    }
    return true;
}

bool Process::waitForOutput(std::string_view text, std::chrono::milliseconds timeout, int times) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    auto count = [&] {
        int found = 0;
        // Matches do not overlap: "aa" is found once in "aaa". The count starts from the beginning
        // of the output, so text matched by an earlier call counts again.
        for (auto at = output_.find(text); at != std::string::npos;
             at = output_.find(text, at + text.size()))
            ++found;
        return found;
    };
    // Counting comes before reading, so text already buffered succeeds even with no time left.
    while (count() < times)
        if (!readOutput(deadline)) return false;
    return true;
}

ProcessResult Process::wait(std::chrono::milliseconds timeout) {
    ProcessResult result;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (outputPipe_ >= 0 || errorPipe_ >= 0)
        if (!readOutput(deadline)) break;
    // A child that closed its output is about to end; one that did not gets the rest of its time.
    while (running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (running()) {
        result.timedOut = true;
        kill(pid_, SIGKILL);
        reap(0);
    }
    // A child ended by a signal leaves exitStatus empty.
    if (waitStatus_ && WIFEXITED(*waitStatus_)) result.exitStatus = WEXITSTATUS(*waitStatus_);
    // The buffers are moved out, so output() and errors() no longer hold the text after this call.
    result.output = std::move(output_);
    result.errors = std::move(errors_);
    return result;
}

ProcessResult runProcess(const std::string& executable, const std::vector<std::string>& arguments,
                         const Environment& environment, std::chrono::milliseconds timeout) {
    return Process(executable, arguments, environment).wait(timeout);
}

}  // namespace e2e
