#include "platform/sim/glib/unix_watches.h"

#include <glib-unix.h>

namespace sim::glib {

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

}  // namespace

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

}  // namespace sim::glib
