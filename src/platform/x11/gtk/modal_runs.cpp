#include "platform/x11/gtk/modal_runs.h"

#include <glib.h>

#include <algorithm>

namespace x11 {

ModalRuns::Run::Run(ModalRuns& runs) : runs_(runs), loop_(g_main_loop_new(nullptr, FALSE)) {
    runs_.running_.push_back(this);
}

ModalRuns::Run::~Run() {
    auto& running = runs_.running_;
    running.erase(std::remove(running.begin(), running.end(), this), running.end());
    g_main_loop_unref(loop_);
}

int ModalRuns::Run::wait() {
    if (!ended_) g_main_loop_run(loop_);
    return code_;
}

void ModalRuns::Run::end(int code) {
    if (ended_) return;
    ended_ = true;
    code_ = code;
    g_main_loop_quit(loop_);
}

void ModalRuns::endInnermost(int code) {
    // An ended run stays listed until its caller returns; the innermost one still waiting is
    // the one the program means.
    for (auto run = running_.rbegin(); run != running_.rend(); ++run) {
        if (!(*run)->ended()) {
            (*run)->end(code);
            return;
        }
    }
}

}  // namespace x11
