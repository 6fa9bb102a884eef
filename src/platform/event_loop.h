#pragma once

#include <functional>
#include <memory>

namespace platform {

class Timer {
public:
    virtual ~Timer() = default;
    virtual void invalidate() = 0;
    virtual bool isValid() const = 0;
    virtual double interval() const = 0;
    virtual double tolerance() const = 0;
};

// The main thread's run loop, plus hand-offs to and from one background queue. Timers fire in
// every mode, so they keep running while a menu tracks or a modal loop runs.
class EventLoop {
public:
    using Task = std::function<void()>;

    virtual ~EventLoop() = default;

    virtual std::shared_ptr<Timer> scheduleRepeating(double interval, double tolerance, Task task) = 0;
    virtual std::shared_ptr<Timer> scheduleOnce(double delay, Task task) = 0;
    // Safe from any thread; the task runs on the main thread.
    virtual void postToMain(Task task) = 0;
    // The task runs on the background queue, one at a time, in submission order.
    virtual void runInBackground(Task task) = 0;

    // Runs until stop().
    virtual void run() = 0;
    virtual void stop() = 0;

    // Runs `task` on the main thread whenever the process is asked to end (interrupted from the
    // terminal, or told to terminate), instead of the process ending there and then.
    virtual void onTerminationRequest(Task task) = 0;
    // Runs `task` once, on the main thread, when the standard output has lost its reader (the
    // other end of its pipe or socket was closed). From this call on, writing to an output
    // without a reader fails instead of ending the process.
    virtual void onOutputClosed(Task task) = 0;
};

}  // namespace platform
