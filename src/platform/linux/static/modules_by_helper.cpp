// The command's access to the host's modules. The command is linked statically so that it
// starts like a bare process, and a statically linked program cannot load a library: the only
// module use a script option has, posting the store's change signal, goes through a helper
// program that loads the module instead.
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/linux/drawing_loader.h"
#include "platform/linux/module_loader.h"
#include "platform/linux/program_paths.h"

extern char** environ;

namespace linuxhost {

namespace {

[[noreturn]] void moduleOutOfReach(const char* moduleName) {
    // The command only runs options that need neither module: reaching one is a fault of the
    // program, not of the user.
    std::fprintf(stderr, "korvel: internal error: the command cannot load the %s module\n",
                 moduleName);
    std::abort();
}

// Waits for the helper, so that the signal has left before the command reports success.
int postThroughHelper(const char* notificationName, double boundSeconds) {
    auto helper = libexecProgram(signalPosterProgramName);
    if (!helper) return 0;
    std::string bound = std::to_string(boundSeconds);
    char* arguments[] = {helper->data(), const_cast<char*>(notificationName), bound.data(),
                         nullptr};
    pid_t pid;
    if (int error = ::posix_spawn(&pid, helper->c_str(), nullptr, nullptr, arguments, environ)) {
        std::fprintf(stderr, "korvel: cannot start %s: %s\n", helper->c_str(),
                     std::strerror(error));
        return 0;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
}

}  // namespace

std::unique_ptr<GlibModule> loadGlibModule() {
    moduleOutOfReach("event loop");
}

std::unique_ptr<platform::Drawing> loadDrawing() {
    moduleOutOfReach("drawing");
}

KorvelGlibPostSignal loadSignalPoster() {
    return postThroughHelper;
}

}  // namespace linuxhost
