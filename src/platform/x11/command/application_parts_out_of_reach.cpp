// The command's side of the application's parts. The command is linked statically so that it
// starts like a bare process, and carries no GLib or GIO: it runs only the options that need
// neither an event loop nor an interface, and hands every other to the application program.
#include <cstdio>
#include <cstdlib>

#include "platform/x11/application_parts.h"

namespace x11 {

namespace {

[[noreturn]] void outOfReach(const char* part) {
    // Reaching one is a fault of the program, not of the user.
    std::fprintf(stderr, "korvel: internal error: the command has no %s\n", part);
    std::abort();
}

}  // namespace

std::unique_ptr<platform::UI> makeUI(std::function<platform::Drawing&()>, Log) {
    outOfReach("interface");
}

std::unique_ptr<RunningWatch> watchDesktops(Connection&, std::function<void(const RootChanges&)>,
                                            std::function<void(const std::string&)>) {
    outOfReach("watch on the desktops");
}

}  // namespace x11
