#include "platform/linux/glib/main_loop.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/linux/glib/source_handle.h"

namespace linuxhost::glib {

namespace {

struct TimerState {
    GlibModule::Task task;
    Liveness alive;
    bool repeats = false;
    std::atomic<bool> active{true};
};

gboolean fireTimer(gpointer data) {
    // A copy, so the state outlives a task that cancels its own timer.
    auto state = *static_cast<std::shared_ptr<TimerState>*>(data);
    if (!state->active || !*state->alive) return G_SOURCE_REMOVE;
    if (!state->repeats) state->active = false;
    state->task();
    return state->repeats && state->active ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

struct Posted {
    GlibModule::Task task;
    Liveness alive;
};

gboolean runPosted(gpointer data) {
    auto posted = static_cast<Posted*>(data);
    if (*posted->alive) posted->task();
    return G_SOURCE_REMOVE;
}

void forgetPosted(gpointer data) {
    delete static_cast<Posted*>(data);
}

}  // namespace

MainLoop::MainLoop() : alive_(std::make_shared<std::atomic<bool>>(true)) {
    // GIO runs some of its work on pool threads (making the bus connection, among others), and
    // an idle pool thread wakes after 15 s only to end: an idle program would wake once for
    // nothing. Parked, it costs its stack and never runs.
    g_thread_pool_set_max_idle_time(0);
}

MainLoop::~MainLoop() {
    *alive_ = false;
}

std::unique_ptr<ModuleTimer> MainLoop::addTimer(double interval, bool repeats,
                                                GlibModule::Task task) {
    auto state = std::make_shared<TimerState>();
    state->task = std::move(task);
    state->alive = alive_;
    state->repeats = repeats;
    // Whole milliseconds, at least one, so a zero interval cannot spin the loop.
    auto milliseconds = static_cast<guint>(std::max(1.0, std::round(interval * 1000)));
    GSource* source = g_timeout_source_new(milliseconds);
    g_source_set_callback(source, fireTimer, sharedState(state), forgetSharedState<TimerState>);
    g_source_attach(source, nullptr);
    return std::make_unique<SourceHandle<TimerState>>(source, std::move(state));
}

void MainLoop::post(GlibModule::Task task) {
    GSource* source = g_idle_source_new();
    // At the timers' priority, so a stream of posts cannot starve them, in posting order.
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    g_source_set_callback(source, runPosted, new Posted{std::move(task), alive_}, forgetPosted);
    g_source_attach(source, nullptr);
    g_source_unref(source);
}

void MainLoop::run() {
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    {
        std::lock_guard lock(mutex_);
        running_.push_back(loop);
    }
    g_main_loop_run(loop);
    {
        std::lock_guard lock(mutex_);
        std::erase(running_, loop);
    }
    g_main_loop_unref(loop);
}

void MainLoop::runWhile(const bool& keepRunning) {
    // Marked running from the start, so that stop() ends it like any other loop.
    GMainLoop* loop = g_main_loop_new(nullptr, TRUE);
    {
        std::lock_guard lock(mutex_);
        running_.push_back(loop);
    }
    // Every flag change comes from a task this loop dispatches (or a stop, which wakes it), so
    // looking after each iteration never misses one.
    while (keepRunning && g_main_loop_is_running(loop)) g_main_context_iteration(nullptr, TRUE);
    {
        std::lock_guard lock(mutex_);
        std::erase(running_, loop);
    }
    g_main_loop_unref(loop);
}

void MainLoop::stop(bool allLoops) {
    std::lock_guard lock(mutex_);
    if (running_.empty()) return;
    if (allLoops)
        for (auto loop : running_) g_main_loop_quit(loop);
    else
        g_main_loop_quit(running_.back());
}

}  // namespace linuxhost::glib
