/*
 * Spawns a program with its input from /dev/null and its two outputs on pipes, and collects what
 * it writes. nextLine and finish both drive readSome, which polls the two pipes together, so a
 * program filling one is not blocked while the other is awaited. A descriptor of -1 marks an
 * output that has ended. The child is reaped once, by finish or else by the destructor.
 */
#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace x11test {

namespace {

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

RunningProgram::RunningProgram(const std::vector<std::string>& command,
                               const Environment& environment) {
    int out[2], err[2];
    // Close-on-exec keeps the pipe ends out of the child; the copies dup2 makes on 1 and 2 do not
    // carry the flag and stay open.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<char*> argv;
    for (auto& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Owns the "name=value" strings envp points into, so it is filled completely before any
    // pointer is taken and lives past the spawn.
    std::vector<std::string> entries;
    for (auto& [name, value] : environment) entries.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    int error = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    // The parent's write ends are closed by now; with them open, the reads would never see the end
    // of output.
    outFd_ = out[0];
    errFd_ = err[0];
    if (error != 0) {
        closeFd(outFd_);
        closeFd(errFd_);
        throw std::runtime_error(command[0] + ": " + std::strerror(error));
    }
}

RunningProgram::~RunningProgram() {
    closeFd(outFd_);
    closeFd(errFd_);
    // A reaped pid may belong to another process, so it must not be signalled.
    if (!reaped_ && pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

bool RunningProgram::readSome(std::chrono::steady_clock::time_point deadline) {
    if (outFd_ < 0 && errFd_ < 0) return false;
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) return false;
    int ready = ::poll(fds, 2, static_cast<int>(left.count()));
    // An interrupted poll counts as progress, and the caller tries again with the same deadline; a
    // timeout or another error ends the reading.
    if (ready <= 0) return ready < 0 && errno == EINTR;
    int* fd[2] = {&outFd_, &errFd_};
    std::string* into[2] = {&output_, &errors_};
    for (int i = 0; i < 2; ++i) {
        // poll ignores a negative descriptor and leaves its revents 0. A hang-up is read too,
        // since bytes may remain before the end.
        if (*fd[i] < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        char buffer[4096];
        ssize_t n = ::read(*fd[i], buffer, sizeof buffer);
        if (n > 0) {
            into[i]->append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            closeFd(*fd[i]);
        }
    }
    return true;
}

std::optional<std::string> RunningProgram::nextLine(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // With "a\nb\n", the first call returns "a" and sets consumed_ to 2, and the next starts
        // there and returns "b".
        auto end = output_.find('\n', consumed_);
        if (end != std::string::npos) {
            auto line = output_.substr(consumed_, end - consumed_);
            consumed_ = end + 1;
            return line;
        }
        if (!readSome(deadline)) return std::nullopt;
    }
}

std::optional<int> RunningProgram::finish(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (outFd_ >= 0 || errFd_ >= 0)
        if (!readSome(deadline)) break;
    // Out of time with a pipe still open: the child is left unreaped for the destructor to end.
    if (outFd_ >= 0 || errFd_ >= 0) return std::nullopt;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0)
        if (errno != EINTR) return std::nullopt;
    reaped_ = true;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return std::nullopt;
}

ProgramRun runToEnd(const std::vector<std::string>& command, const Environment& environment) {
    RunningProgram program(command, environment);
    auto status = program.finish(std::chrono::seconds(20));
    return {status, program.output(), program.errors()};
}

}  // namespace x11test
