#pragma once

#include <functional>
#include <memory>
#include <string>

// The one header the program and the GLib module share. The module keeps no state of the
// program: everything passes through this interface, made by the C-callable factory below.

namespace linuxhost {

class ModuleTimer {
public:
    virtual ~ModuleTimer() = default;
    virtual void cancel() = 0;
    virtual bool active() const = 0;
};

// The main thread's GLib main loop and the D-Bus session bus.
class GlibModule {
public:
    using Task = std::function<void()>;

    virtual ~GlibModule() = default;

    // A timer on the main loop; it keeps firing in nested loops. A repeating task may cancel
    // its own timer. Dropping the handle does not cancel it.
    virtual std::unique_ptr<ModuleTimer> addTimer(double interval, bool repeats, Task task) = 0;
    // From any thread; runs on the main thread, in posting order.
    virtual void post(Task task) = 0;
    // Runs a (possibly nested) loop until it is stopped.
    virtual void run() = 0;
    // Runs a nested loop while `keepRunning` holds, looking at it after every event, until it
    // turns false or the loop is stopped. A modal panel or a tracking menu waits in one.
    virtual void runWhile(const bool& keepRunning) = 0;
    // Ends the innermost loop, or every running loop.
    virtual void stop(bool allLoops) = 0;

    // Calls `handler` on the main thread whenever that signal arrives on the session bus.
    virtual void subscribeSignal(const std::string& notificationName, Task handler) = 0;
    // Runs `task` on the main thread once the bus applies every subscription made so far (or
    // once it is clear that there is no bus to subscribe on).
    virtual void whenSubscribed(Task task) = 0;

    // Calls `handler` on the main thread whenever the process receives the signal `number`
    // (SIGINT, SIGTERM and others GLib can watch), instead of the signal's default action.
    virtual void watchSignal(int number, Task handler) = 0;
    // Calls `handler` once, on the main thread, when the file descriptor reports a hang-up or an
    // error: for the writing end of a pipe or a socket, that its reader has gone.
    virtual void watchHangUp(int fileDescriptor, Task handler) = 0;
    // Calls `onChange` on the main thread whenever the kernel reports that the file at `path` was
    // written, replaced, renamed or removed (its folder is watched, so a file renamed over it
    // counts). Null when the folder cannot be watched. Cancelling the handle ends the watch.
    virtual std::unique_ptr<ModuleTimer> watchFile(const std::string& path, Task onChange) = 0;
};

inline constexpr int glibModuleVersion = 3;
inline constexpr char glibModuleFactoryName[] = "korvel_glib_make";
inline constexpr char glibModuleFileName[] = "korvel_glib.so";
inline constexpr char glibPostSignalName[] = "korvel_glib_post_signal";

}  // namespace linuxhost

// Null when the module was built for another version of this interface.
extern "C" using KorvelGlibFactory = linuxhost::GlibModule * (*)(int version);

// Emits the D-Bus signal standing for a distributed notification name and waits at most
// `boundSeconds` for it to leave; zero when it could not be sent. Only C types cross, so the
// command, which carries its own copy of the C++ runtime, can announce a change through it.
extern "C" using KorvelGlibPostSignal = int(*)(const char* notificationName, double boundSeconds);
