#include "platform/linux/event_loop.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace linuxhost {

namespace {

class RecordedTimer : public platform::Timer {
public:
    RecordedTimer(std::unique_ptr<ModuleTimer> timer, double interval, double tolerance,
                  std::function<void()> invalidated)
        : timer_(std::move(timer)),
          interval_(interval),
          tolerance_(tolerance),
          invalidated_(std::move(invalidated)) {}

    void invalidate() override {
        if (!timer_->active()) return;
        timer_->cancel();
        if (invalidated_) invalidated_();
    }
    bool isValid() const override { return timer_->active(); }
    double interval() const override { return interval_; }
    double tolerance() const override { return tolerance_; }

private:
    std::unique_ptr<ModuleTimer> timer_;
    double interval_;
    double tolerance_;
    std::function<void()> invalidated_;
};

}  // namespace

// Which repeating timers are valid, so the watch can be told the current one. Shared with the
// timers, which may outlive the loop.
class GlibEventLoop::TimerBook {
public:
    explicit TimerBook(RepeatingTimerWatch watch) : watch_(std::move(watch)) {}

    void add(const std::shared_ptr<platform::Timer>& timer) {
        std::lock_guard lock(mutex_);
        repeating_.push_back(timer);
        publish();
    }
    void changed() {
        std::lock_guard lock(mutex_);
        publish();
    }

private:
    void publish() {
        std::vector<std::shared_ptr<platform::Timer>> valid;
        for (auto& weak : repeating_)
            if (auto timer = weak.lock(); timer && timer->isValid()) valid.push_back(timer);
        repeating_.assign(valid.begin(), valid.end());
        if (watch_) watch_(valid.empty() ? nullptr : valid.back().get());
    }

    RepeatingTimerWatch watch_;
    std::mutex mutex_;
    std::vector<std::weak_ptr<platform::Timer>> repeating_;
};

GlibEventLoop::GlibEventLoop(std::function<GlibModule&()> module, RepeatingTimerWatch watch)
    : module_(std::move(module)), timers_(std::make_shared<TimerBook>(std::move(watch))) {}

GlibEventLoop::~GlibEventLoop() = default;

std::shared_ptr<platform::Timer> GlibEventLoop::repeating(double interval, double tolerance,
                                                          Task task) {
    std::weak_ptr<TimerBook> book = timers_;
    auto timer = std::make_shared<RecordedTimer>(
        module_().addTimer(interval, true, std::move(task)), interval, tolerance, [book] {
            if (auto b = book.lock()) b->changed();
        });
    timers_->add(timer);
    return timer;
}

std::shared_ptr<platform::Timer> GlibEventLoop::once(double delay, Task task) {
    return std::make_shared<RecordedTimer>(module_().addTimer(delay, false, std::move(task)), delay,
                                           0, nullptr);
}

void GlibEventLoop::post(Task task) {
    module_().post(std::move(task));
}

void GlibEventLoop::background(Task task) {
    background_.submit(std::move(task));
}

void GlibEventLoop::running(const std::function<void()>& body) {
    Run run;
    runs_.push_back(&run);
    body();
    std::erase(runs_, &run);
    // A stop that came for the loop around this one while this one ran still ends it.
    if (!runs_.empty() && runs_.back()->stopping) endAtNextTurn();
}

void GlibEventLoop::run() {
    running([this] { module_().run(); });
}

void GlibEventLoop::stop() {
    if (runs_.empty() || runs_.back()->stopping) return;
    runs_.back()->stopping = true;
    endAtNextTurn();
}

void GlibEventLoop::endAtNextTurn() {
    // Handed over like any task: it runs after those already handed over and the timers due
    // with them. By then the loop may have ended otherwise, or a nested one may have started,
    // which ends first.
    auto& module = module_();
    module.post([this, &module] {
        if (!runs_.empty() && runs_.back()->stopping) module.stop(false);
    });
}

void GlibEventLoop::onTerminationRequest(Task task) {
    for (int number : {SIGINT, SIGTERM}) module_().watchSignal(number, task);
}

void GlibEventLoop::onOutputClosed(Task task) {
    // Without a reader, a write would otherwise end the process with SIGPIPE before anyone
    // could say goodbye; now it fails with EPIPE and the caller decides.
    ::signal(SIGPIPE, SIG_IGN);
    module_().watchHangUp(STDOUT_FILENO, std::move(task));
}

void GlibEventLoop::stopAll() {
    module_().stop(true);
}

void GlibEventLoop::runWhile(const bool& keepRunning) {
    running([this, &keepRunning] { module_().runWhile(keepRunning); });
}

}  // namespace linuxhost
