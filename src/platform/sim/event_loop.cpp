#include "platform/sim/event_loop.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace sim {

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

// Which repeating timers are valid, so the state can show the current one. Shared with the
// timers, which may outlive the loop.
class SimEventLoop::TimerBook {
public:
    explicit TimerBook(Recorder& recorder) : recorder_(recorder) {}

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
        nlohmann::json state;  // null: no timer
        if (!valid.empty())
            state = {{"interval", valid.back()->interval()},
                     {"tolerance", valid.back()->tolerance()}};
        recorder_.setState("timer", state);
    }

    Recorder& recorder_;
    std::mutex mutex_;
    std::vector<std::weak_ptr<platform::Timer>> repeating_;
};

SimEventLoop::SimEventLoop(std::function<GlibModule&()> module, Recorder& recorder)
    : module_(std::move(module)), timers_(std::make_shared<TimerBook>(recorder)) {}

SimEventLoop::~SimEventLoop() = default;

std::shared_ptr<platform::Timer> SimEventLoop::repeating(double interval, double tolerance,
                                                         Task task) {
    std::weak_ptr<TimerBook> book = timers_;
    auto timer = std::make_shared<RecordedTimer>(
        module_().addTimer(interval, true, std::move(task)), interval, tolerance, [book] {
            if (auto b = book.lock()) b->changed();
        });
    timers_->add(timer);
    return timer;
}

std::shared_ptr<platform::Timer> SimEventLoop::once(double delay, Task task) {
    return std::make_shared<RecordedTimer>(module_().addTimer(delay, false, std::move(task)), delay,
                                           0, nullptr);
}

void SimEventLoop::post(Task task) {
    module_().post(std::move(task));
}

void SimEventLoop::background(Task task) {
    background_.submit(std::move(task));
}

void SimEventLoop::running(const std::function<void()>& body) {
    Run run;
    runs_.push_back(&run);
    body();
    std::erase(runs_, &run);
    // A stop that came for the loop around this one while this one ran still ends it.
    if (!runs_.empty() && runs_.back()->stopping) endAtNextTurn();
}

void SimEventLoop::run() {
    running([this] { module_().run(); });
}

void SimEventLoop::stop() {
    if (runs_.empty() || runs_.back()->stopping) return;
    runs_.back()->stopping = true;
    endAtNextTurn();
}

void SimEventLoop::endAtNextTurn() {
    // Handed over like any task: it runs after those already handed over and the timers due
    // with them. By then the loop may have ended otherwise, or a nested one may have started,
    // which ends first.
    auto& module = module_();
    module.post([this, &module] {
        if (!runs_.empty() && runs_.back()->stopping) module.stop(false);
    });
}

void SimEventLoop::onTerminationRequest(Task task) {
    for (int number : {SIGINT, SIGTERM}) module_().watchSignal(number, task);
}

void SimEventLoop::onOutputClosed(Task task) {
    // Without a reader, a write would otherwise end the process with SIGPIPE before anyone
    // could say goodbye; now it fails with EPIPE and the caller decides.
    ::signal(SIGPIPE, SIG_IGN);
    module_().watchHangUp(STDOUT_FILENO, std::move(task));
}

void SimEventLoop::stopAll() {
    module_().stop(true);
}

void SimEventLoop::runWhile(const bool& keepRunning) {
    running([this, &keepRunning] { module_().runWhile(keepRunning); });
}

}  // namespace sim
