#pragma once

#include "platform/linux/glib/main_loop.h"
#include "platform/linux/glib_module.h"

namespace linuxhost::glib {

// Sources on the main thread's context for what a Unix process hears from outside. Handlers
// run only while `liveness` holds.

// Every arrival of the signal `number` calls `handler` instead of the signal's default action.
void addSignalWatch(int number, GlibModule::Task handler, Liveness liveness);

// The first hang-up or error on the file descriptor calls `handler`; the watch then ends.
void addHangUpWatch(int fileDescriptor, GlibModule::Task handler, Liveness liveness);

// inotify on the file's folder: every event about the file's name calls `onChange`. Null when
// the folder cannot be watched.
std::unique_ptr<ModuleTimer> addFileWatch(const std::string& path, GlibModule::Task onChange,
                                          Liveness liveness);

}  // namespace linuxhost::glib
