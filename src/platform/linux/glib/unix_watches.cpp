/*
 * Turns Unix signals, hang-ups and file changes into handler calls through sources on GLib's
 * default main context. The signal and hang-up watches hand GLib a heap-allocated `Watch` and
 * return no handle; `forget` frees it when the source goes. A file watch shares its state between
 * the source and the returned handle, so either may go first. The callbacks test the liveness flag
 * before calling out, so a source that outlasts its user stays quiet.
 */
#include "platform/linux/glib/unix_watches.h"

#include <glib-unix.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/linux/glib/source_handle.h"

namespace linuxhost::glib {

namespace {

struct Watch {
    GlibModule::Task handler;
    Liveness alive;
};

gboolean signalArrived(gpointer data) {
    auto watch = static_cast<Watch*>(data);
    if (*watch->alive) watch->handler();
    return G_SOURCE_CONTINUE;
}

gboolean hungUp(gint, GIOCondition, gpointer data) {
    auto watch = static_cast<Watch*>(data);
    if (*watch->alive) watch->handler();
    return G_SOURCE_REMOVE;
}

void forget(gpointer data) {
    delete static_cast<Watch*>(data);
}

// Owned jointly by the source's data and the handle, so the inotify descriptor stays open until
// both have let go.
struct FileWatchState {
    GlibModule::Task onChange;
    Liveness alive;
    std::string name;
    int inotify = -1;
    std::atomic<bool> active{true};
    ~FileWatchState() { ::close(inotify); }
};

bool namesTheFile(const char* events, ssize_t length, const std::string& name) {
    bool found = false;
    // Events are packed back to back with varying sizes: `len` counts the name and its padding, so
    // a 16-byte header with `len` 16 puts the next event 32 bytes on. An event about the folder
    // itself has `len` 0 and no name to compare.
    for (ssize_t at = 0; at < length;) {
        auto event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len > 0 && name == event->name) found = true;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    return found;
}

gboolean folderChanged(gint, GIOCondition, gpointer data) {
    // The copy keeps the state and its descriptor through the call, even if `onChange` cancels and
    // drops its own handle.
    auto state = *static_cast<std::shared_ptr<FileWatchState>*>(data);
    alignas(inotify_event) char events[4096];
    bool changed = false;
    // Reads until the queue is empty, which the non-blocking descriptor reports as an error
    // instead of stalling the main loop. A burst of events about the file thus ends in one
    // `onChange`.
    for (ssize_t length; (length = ::read(state->inotify, events, sizeof events)) > 0;)
        changed = namesTheFile(events, length, state->name) || changed;
    if (changed && state->active && *state->alive) state->onChange();
    return G_SOURCE_CONTINUE;
}

}  // namespace

std::unique_ptr<ModuleTimer> addFileWatch(const std::string& path, GlibModule::Task onChange,
                                          Liveness liveness) {
    auto slash = path.rfind('/');
    // "/a/b.txt" gives folder "/a/" and name "b.txt"; keeping the slash makes "/b.txt" watch "/"
    // and not an empty path.
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    auto state = std::make_shared<FileWatchState>();
    state->onChange = std::move(onChange);
    state->alive = std::move(liveness);
    state->name = slash == std::string::npos ? path : path.substr(slash + 1);
    state->inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The state's destructor closes the descriptor on this and the next early return. A path
    // ending in a slash names no file and gets no watch.
    if (state->inotify < 0 || state->name.empty()) return nullptr;
    constexpr std::uint32_t events = IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_CREATE |
                                     IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
    if (::inotify_add_watch(state->inotify, folder.c_str(), events) < 0) return nullptr;
    guint id = g_unix_fd_add_full(G_PRIORITY_DEFAULT, state->inotify, G_IO_IN, folderChanged,
                                  sharedState(state), forgetSharedState<FileWatchState>);
    // The lookup only lends the source, so the handle needs a reference of its own, which its
    // destructor gives back.
    GSource* source = g_main_context_find_source_by_id(nullptr, id);
    g_source_ref(source);
    return std::make_unique<SourceHandle<FileWatchState>>(source, std::move(state));
}

void addSignalWatch(int number, GlibModule::Task handler, Liveness liveness) {
    g_unix_signal_add_full(G_PRIORITY_DEFAULT, number, signalArrived,
                           new Watch{std::move(handler), std::move(liveness)}, forget);
}

void addHangUpWatch(int fileDescriptor, GlibModule::Task handler, Liveness liveness) {
    // Only the conditions poll reports unasked: a pipe or socket that can be written to is not
    // an event, so an idle watch never wakes the loop.
    g_unix_fd_add_full(G_PRIORITY_DEFAULT, fileDescriptor,
                       static_cast<GIOCondition>(G_IO_HUP | G_IO_ERR), hungUp,
                       new Watch{std::move(handler), std::move(liveness)}, forget);
}

}  // namespace linuxhost::glib
