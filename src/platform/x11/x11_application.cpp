/*
 * Runs the application on the event loop, with creation done at most once and the launch callback
 * queued before the loop starts.
 */
#include "platform/x11/x11_application.h"

#include <cstdio>
#include <cstdlib>

namespace x11 {

void X11Application::create() {
    if (exists_) return;
    // Set before the callback, so a create() made from within it returns at once.
    exists_ = true;
    created_();
}

void X11Application::run(std::function<void()> didFinishLaunching) {
    create();
    loop_.post(std::move(didFinishLaunching));
    loop_.run();
}

void X11Application::terminate() {
    std::fflush(nullptr);
    std::exit(0);
}

}  // namespace x11
