#include <iostream>
#include <string>
#include <vector>

#include "app/entry.h"
#include "platform/x11/x11_host.h"
#include "platform/x11/x11_process_info.h"

// The program: every option, and the tray application. One executable: it links the X and GIO
// libraries it needs for the desktops and the tray, and loads GLib's loop and the drawing
// modules only when a run waits for events or draws.
int main(int argc, char** argv) {
    auto options = x11::HostOptions::fromEnvironment();
    options.identifier = x11::applicationIdentifier;
    auto host = x11::makeHost(std::move(options));
    return app::runProgram(*host, std::vector<std::string>(argv, argv + argc), std::cout);
}
