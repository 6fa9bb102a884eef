// The status of real child processes, as waitpid gives it, read as NSTask's terminationStatus:
// the exit status, or the signal's number (SIGKILL 9 and SIGTERM 15 on macOS as on Linux).
#include "platform/mac/rules/termination_status.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>

namespace {

// The status waitpid gives for `/bin/sh -c script`.
int waitStatusOf(std::string script) {
    std::string shell = "/bin/sh", option = "-c";
    char* arguments[] = {shell.data(), option.data(), script.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, "/bin/sh", nullptr, nullptr, arguments, nullptr) != 0) return -1;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

TEST(TerminationStatus, ExitStatusOrTheSignalThatEndedTheProcess) {
    const struct {
        const char* script;
        int status;
    } endings[] = {
        {"exit 0", 0},         {"exit 3", 3},        {"exit 255", 255},
        {"kill -TERM $$", 15}, {"kill -KILL $$", 9},
    };
    for (const auto& ending : endings)
        EXPECT_EQ(mac::terminationStatusOf(waitStatusOf(ending.script)), ending.status)
            << ending.script;
}

}  // namespace
