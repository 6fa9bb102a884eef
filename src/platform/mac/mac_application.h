#pragma once

#include <memory>

#include "platform/application.h"
#include "platform/event_loop.h"

namespace mac {

// The shared NSApplication, whose delegate hands its launch to the program; it runs through
// `loop`, the event loop whose run and stop are NSApplication's own.
std::unique_ptr<platform::Application> makeApplication(platform::EventLoop& loop);

}  // namespace mac
