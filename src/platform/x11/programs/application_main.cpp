#include <iostream>
#include <string>
#include <vector>

#include "app/entry.h"
#include "platform/x11/x11_host.h"
#include "platform/x11/x11_process_info.h"

// The application program: the tray application and every option that waits for events, draws
// or shows a dialog. It links the X and GIO libraries the desktops' watch and the tray need, and
// loads GLib's loop and the drawing modules, with which it shares the C++ runtime, only when a
// run waits for events or draws.
int main(int argc, char** argv) {
    auto options = x11::HostOptions::fromEnvironment();
    options.identifier = x11::applicationIdentifier;
    auto host = x11::makeHost(std::move(options));
    return app::runProgram(*host, std::vector<std::string>(argv, argv + argc), std::cout);
}
