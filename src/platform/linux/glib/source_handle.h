#pragma once

#include <glib.h>

#include <memory>

#include "platform/linux/glib_module.h"

namespace linuxhost::glib {

// The handle of a source on the default main context whose state, shared with the source's
// callback, has an `active` flag. Cancelling destroys the source once; dropping the handle
// does not.
template <class State>
class SourceHandle : public ModuleTimer {
public:
    SourceHandle(GSource* source, std::shared_ptr<State> state)
        : source_(source), state_(std::move(state)) {}
    ~SourceHandle() override { g_source_unref(source_); }

    void cancel() override {
        if (state_->active.exchange(false)) g_source_destroy(source_);
    }
    bool active() const override { return state_->active; }

private:
    GSource* source_;
    std::shared_ptr<State> state_;
};

// The source's data: a shared pointer to its state, so the state outlives a callback that
// cancels its own source. Given to GLib with `forgetSharedState` as its destroy notify.
template <class State>
gpointer sharedState(const std::shared_ptr<State>& state) {
    return new std::shared_ptr<State>(state);
}

template <class State>
void forgetSharedState(gpointer data) {
    delete static_cast<std::shared_ptr<State>*>(data);
}

}  // namespace linuxhost::glib
