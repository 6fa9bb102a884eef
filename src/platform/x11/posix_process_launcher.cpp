#include "platform/x11/posix_process_launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <variant>

extern char** environ;

namespace x11 {

namespace {

// The child's pid, or why it could not start. posix_spawn reports a missing or unrunnable
// executable itself, rather than as a child that exits with 127.
std::variant<pid_t, platform::LaunchError> spawn(const std::string& executable,
                                                 const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(executable.c_str()));
    for (auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int error = ::posix_spawn(&pid, executable.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) return platform::LaunchError{executable + ": " + std::strerror(error)};
    return pid;
}

std::optional<int> waitForExit(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return std::nullopt;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return WTERMSIG(status);
    return std::nullopt;
}

}  // namespace

platform::TaskResult PosixProcessLauncher::runToExit(const std::string& executable,
                                                     const std::vector<std::string>& arguments) {
    auto started = spawn(executable, arguments);
    if (auto* error = std::get_if<platform::LaunchError>(&started)) return {std::nullopt, *error};
    auto status = waitForExit(std::get<pid_t>(started));
    if (!status) return {std::nullopt, platform::LaunchError{"cannot wait for " + executable}};
    return {status, std::nullopt};
}

std::optional<platform::LaunchError> PosixProcessLauncher::start(
    const std::string& executable, const std::vector<std::string>& arguments) {
    auto started = spawn(executable, arguments);
    if (auto* error = std::get_if<platform::LaunchError>(&started)) return *error;
    // Reaped when it ends, so it never lingers as a zombie while this process runs on.
    std::thread([pid = std::get<pid_t>(started)] { waitForExit(pid); }).detach();
    return std::nullopt;
}

}  // namespace x11
