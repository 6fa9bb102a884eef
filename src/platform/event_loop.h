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
};

}  // namespace platform
