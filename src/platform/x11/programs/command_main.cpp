#include <iostream>
#include <string>
#include <vector>

#include "app/entry.h"
#include "platform/linux/program_paths.h"
#include "platform/linux/start_up_memory.h"
#include "platform/linux/user_folders.h"
#include "platform/x11/ewmh/display_name.h"
#include "platform/x11/x11_host.h"
#include "platform/x11/x11_process_info.h"

// The command: runs what needs no event loop itself (listing and naming desktops over one X
// connection) and hands everything else to the application program, so that the calls scripts
// make on every desktop switch start like a bare process. Without HOME the home folder comes
// from the password database, which a statically linked program cannot ask; the application
// program can, and so can it look up the host of a display on another one.
int main(int argc, char** argv) {
    linuxhost::makeStartUpMemoryPresent();
    std::vector<std::string> arguments(argv, argv + argc);
    auto display = linuxhost::environmentVariable("DISPLAY");
    bool displayIsRemote = display && !x11::isLocalDisplay(*display);
    if (app::needsEventLoop(arguments) || !linuxhost::homeVariableIsSet() || displayIsRemote)
        return linuxhost::runApplicationProgram(argv);
    auto options = x11::HostOptions::fromEnvironment();
    options.identifier = x11::applicationIdentifier;
    auto host = x11::makeHost(std::move(options));
    return app::runOptionWithoutEventLoop(*host, arguments, std::cout);
}
