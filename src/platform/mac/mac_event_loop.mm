#import "platform/mac/mac_event_loop.h"

#import <AppKit/AppKit.h>
#import <CoreFoundation/CoreFoundation.h>
#include <dispatch/dispatch.h>
#include <signal.h>
#include <sys/event.h>
#include <unistd.h>

#include <atomic>
#include <vector>

#include "platform/mac/cf_owned.h"
#include "platform/mac/main_thread.h"
#include "platform/mac/rules/loop_runs.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

// The run loop keeps a scheduled timer until it is invalidated (or, firing once, has fired), so
// a timer whose handle the program drops still fires, as the platform's do.
class RunLoopTimer : public platform::Timer {
public:
    RunLoopTimer(CFOwned<CFRunLoopTimerRef> timer, double interval, double tolerance)
        : timer_(std::move(timer)), interval_(interval), tolerance_(tolerance) {}

    void invalidate() override { CFRunLoopTimerInvalidate(timer_.get()); }
    bool isValid() const override { return CFRunLoopTimerIsValid(timer_.get()); }
    double interval() const override { return interval_; }
    double tolerance() const override { return tolerance_; }

private:
    CFOwned<CFRunLoopTimerRef> timer_;
    double interval_;
    double tolerance_;
};

class MacEventLoop : public platform::EventLoop {
public:
    MacEventLoop()
        : background_(
              dispatch_queue_create("com.quorvanelisket.korvel.background",
                                    dispatch_queue_attr_make_with_qos_class(
                                        DISPATCH_QUEUE_SERIAL, QOS_CLASS_USER_INTERACTIVE, 0))) {}

    ~MacEventLoop() override {
        // Blocks already handed to a queue outlive this object; they find it closed.
        open_->store(false);
        for (auto& timer : timers_) timer->invalidate();
        for (dispatch_source_t source : sources_) dispatch_source_cancel(source);
        // The background task running now finishes first: it may still hand its answer over.
        dispatch_sync(background_, ^{
                      });
    }

    void run() override {
        assertMainThread();
        LoopRuns::Run run = runs_.begin();
        [NSApplication.sharedApplication run];
        if (auto outer = runs_.end(run)) stopAtNextTurn(*outer);
    }

    // -[NSApplication run] finishes the launch (applicationDidFinishLaunching: comes from there)
    // before its loop turns, and forgets a stop: made meanwhile: the stop waits for the next
    // turn, when the loop runs whenever it was asked.
    void stop() override {
        assertMainThread();
        if (auto run = runs_.stop()) stopAtNextTurn(*run);
    }

    void onTerminationRequest(Task task) override {
        assertMainThread();
        for (int number : {SIGINT, SIGTERM}) {
            // A signal source only watches: ignored, the signal no longer ends the process.
            ::signal(number, SIG_IGN);
            dispatch_source_t source =
                dispatch_source_create(DISPATCH_SOURCE_TYPE_SIGNAL, static_cast<uintptr_t>(number),
                                       0, dispatch_get_main_queue());
            dispatch_source_set_event_handler(source, ^{
              task();
            });
            keep(source);
        }
    }

    void onOutputClosed(Task task) override {
        assertMainThread();
        ::signal(SIGPIPE, SIG_IGN);
        // The kernel event queue reports the end of a pipe or socket whose reader has gone with
        // the standard output's write readiness; cleared on each report, it stays quiet while
        // nothing changes. Its own descriptor reads as ready when it has something to report.
        int events = ::kqueue();
        if (events < 0) return;
        struct kevent watch {};
        EV_SET(&watch, STDOUT_FILENO, EVFILT_WRITE, EV_ADD | EV_CLEAR, 0, 0, nullptr);
        if (::kevent(events, &watch, 1, nullptr, 0, nullptr) != 0) {
            ::close(events);
            return;
        }
        dispatch_source_t source =
            dispatch_source_create(DISPATCH_SOURCE_TYPE_READ, static_cast<uintptr_t>(events), 0,
                                   dispatch_get_main_queue());
        // The handler holds its source until the source is cancelled: once the reader has gone,
        // or with this loop.
        dispatch_source_set_event_handler(source, ^{
          struct kevent report {};
          timespec now{};
          if (::kevent(events, nullptr, 0, &report, 1, &now) != 1 || !(report.flags & EV_EOF))
              return;
          dispatch_source_cancel(source);
          task();
        });
        dispatch_source_set_cancel_handler(source, ^{
          ::close(events);
        });
        keep(source);
    }

protected:
    std::shared_ptr<platform::Timer> repeating(double interval, double tolerance,
                                               Task task) override {
        return schedule(interval, true, tolerance, std::move(task));
    }

    std::shared_ptr<platform::Timer> once(double delay, Task task) override {
        return schedule(delay, false, 0, std::move(task));
    }

    void post(Task task) override {
        auto open = open_;
        dispatch_async(dispatch_get_main_queue(), ^{
          if (open->load()) task();
        });
    }

    void background(Task task) override {
        assertMainThread();
        auto open = open_;
        dispatch_async(background_, ^{
          if (open->load()) task();
        });
    }

private:
    void stopAtNextTurn(LoopRuns::Run run) {
        post([this, run] {
            if (!runs_.isInnermost(run)) return;
            // stop: only marks the innermost loop, which looks at the mark after it has handled
            // an event: one is posted so that it does so even when nothing else happens.
            NSApplication* application = NSApplication.sharedApplication;
            [application stop:nil];
            NSEvent* wake = [NSEvent otherEventWithType:NSEventTypeApplicationDefined
                                               location:NSPoint {}
                                          modifierFlags:0
                                              timestamp:0
                                           windowNumber:0
                                                context:nil
                                                subtype:0
                                                  data1:0
                                                  data2:0];
            if (wake) [application postEvent:wake atStart:YES];
        });
    }

    std::shared_ptr<platform::Timer> schedule(double interval, bool repeats, double tolerance,
                                              Task task) {
        assertMainThread();
        // A run-loop timer with an interval of zero fires once.
        auto timer = CFOwned<CFRunLoopTimerRef>::adopt(
            CFRunLoopTimerCreateWithHandler(nullptr, CFAbsoluteTimeGetCurrent() + interval,
                                            repeats ? interval : 0, 0, 0, ^(CFRunLoopTimerRef) {
                                              task();
                                            }));
        CFRunLoopTimerSetTolerance(timer.get(), tolerance);
        // The common modes include those of a tracking menu and of a modal loop.
        CFRunLoopAddTimer(CFRunLoopGetMain(), timer.get(), kCFRunLoopCommonModes);
        auto scheduled = std::make_shared<RunLoopTimer>(std::move(timer), interval, tolerance);
        std::erase_if(timers_, [](const auto& kept) { return !kept->isValid(); });
        timers_.push_back(scheduled);
        return scheduled;
    }

    void keep(dispatch_source_t source) {
        dispatch_resume(source);
        sources_.push_back(source);
    }

    // Whether this loop still exists, for the blocks it handed to a queue; read on any thread.
    std::shared_ptr<std::atomic<bool>> open_ = std::make_shared<std::atomic<bool>>(true);
    dispatch_queue_t background_;
    // Timers that may still fire, invalidated with the loop; main thread only.
    std::vector<std::shared_ptr<RunLoopTimer>> timers_;
    std::vector<dispatch_source_t> sources_;
    // The runs of NSApplication's loop under run(), and the stops due for them; main thread only.
    LoopRuns runs_;
};

}  // namespace

std::unique_ptr<platform::EventLoop> makeEventLoop() {
    return std::make_unique<MacEventLoop>();
}

}  // namespace mac

NS_ASSUME_NONNULL_END
