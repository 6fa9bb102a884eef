#pragma once

#include <functional>

#include "platform/application.h"
#include "platform/linux/event_loop.h"

namespace x11 {

// The application on the GLib main loop. Creating it enters the instance in the registry;
// terminating it ends the process there and then, as the seam says.
class X11Application : public platform::Application {
public:
    X11Application(linuxhost::GlibEventLoop& loop, std::function<void()> created)
        : loop_(loop), created_(std::move(created)) {}

    void create() override;
    // A tray item has no activation policy and no windows to bring forward.
    void setActivationPolicy(platform::ActivationPolicy) override {}
    void activateIgnoringOtherApps() override {}
    void run(std::function<void()> didFinishLaunching) override;
    void terminate() override;

private:
    linuxhost::GlibEventLoop& loop_;
    std::function<void()> created_;
    bool exists_ = false;
};

}  // namespace x11
