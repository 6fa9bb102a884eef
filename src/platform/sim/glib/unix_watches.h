#pragma once

#include "platform/sim/glib/main_loop.h"
#include "platform/sim/glib_module.h"

namespace sim::glib {

// Sources on the main thread's context for what a Unix process hears from outside. Handlers
// run only while `liveness` holds.

// Every arrival of the signal `number` calls `handler` instead of the signal's default action.
void addSignalWatch(int number, GlibModule::Task handler, Liveness liveness);

// The first hang-up or error on the file descriptor calls `handler`; the watch then ends.
void addHangUpWatch(int fileDescriptor, GlibModule::Task handler, Liveness liveness);

}  // namespace sim::glib
