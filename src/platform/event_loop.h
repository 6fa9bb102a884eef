#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

// Ties what the event loop runs later to the life of an object. A task or timer tied to a
// Lifetime does nothing once that Lifetime is gone, so nothing runs against an object that no
// longer exists, however long the platform keeps the task itself. An object that hands work to
// the event loop owns one, declared after everything the work touches, so it goes first. Made,
// destroyed and consulted on the main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // `task`, made to do nothing once this lifetime has ended: for timers and main-thread tasks,
    // and for whatever else may call back later (menu actions, notification observers).
    template <typename Callable>
    auto guard(Callable task) const {
        return [alive = watch(), task = std::move(task)](auto&&... arguments) {
            if (!alive.expired()) task(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    friend class EventLoop;
    std::weak_ptr<const void> watch() const { return token_; }

    std::shared_ptr<const void> token_ = std::make_shared<const char>(0);
};

class Timer {
public:
    virtual ~Timer() = default;
    virtual void invalidate() = 0;
    virtual bool isValid() const = 0;
    virtual double interval() const = 0;
    virtual double tolerance() const = 0;
};

// The main thread's run loop, plus hand-offs to and from one background queue.
//
// What every host must do:
// - Timers fire on the main thread in every mode, so they keep running while a menu tracks or
//   a modal loop runs.
// - Tasks handed to the main thread run there in the order they were handed over.
// - Background tasks run one at a time, in submission order, off the main thread.
// - The host outlives what it runs: destroying it invalidates its timers and drops main-thread
//   tasks not yet run, and a background task it started finishes first.
// Every timer and main-thread task the program starts is tied to an owner (see Lifetime).
// Everything here is called on the main thread; only the host's own hand-off to it (post) comes
// from any thread.
class EventLoop {
public:
    using Task = std::function<void()>;

    virtual ~EventLoop() = default;

    // Main thread only, like the owners they are tied to.
    std::shared_ptr<Timer> scheduleRepeating(double interval, double tolerance,
                                             const Lifetime& owner, Task task) {
        return repeating(interval, tolerance, owner.guard(std::move(task)));
    }
    std::shared_ptr<Timer> scheduleOnce(double delay, const Lifetime& owner, Task task) {
        return once(delay, owner.guard(std::move(task)));
    }
    // Runs `work` on the background queue; what it gives back then runs on the main thread,
    // while `owner` lasts. The work must not touch its owner, whose state lives on the main
    // thread: it works on what it was given and hands its answer over in what it returns.
    // Called on the main thread.
    void runInBackground(const Lifetime& owner, std::function<Task()> work) {
        background([this, alive = owner.watch(), work = std::move(work)] {
            post([alive, then = work()] {
                if (!alive.expired()) then();
            });
        });
    }

    // Runs until stop(). Main thread only.
    virtual void run() = 0;
    // Ends the innermost run; nothing when none runs. It may take effect only at the loop's next
    // turn, after tasks and timers already due there: nothing may rely on the loop ending at
    // once, so whoever stops it also stops acting on what still arrives. Main thread only.
    virtual void stop() = 0;

    // Runs `task` on the main thread whenever the process is asked to end (interrupted from the
    // terminal, or told to terminate), instead of the process ending there and then.
    virtual void onTerminationRequest(Task task) = 0;
    // Runs `task` once, on the main thread, when the standard output has lost its reader (the
    // other end of its pipe or socket was closed). From this call on, writing to an output
    // without a reader fails instead of ending the process.
    virtual void onOutputClosed(Task task) = 0;

protected:
    // What the tied calls above rest on, the host's own: timers firing on the main thread, a
    // hand-off to the main thread from any thread, and the background queue.
    virtual std::shared_ptr<Timer> repeating(double interval, double tolerance, Task task) = 0;
    virtual std::shared_ptr<Timer> once(double delay, Task task) = 0;
    virtual void post(Task task) = 0;
    virtual void background(Task task) = 0;
};

}  // namespace platform
