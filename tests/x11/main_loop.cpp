/*
 * Drives the default GLib main context for the tests, and inspects it without dispatching anything
 * to tell whether it would sleep until woken.
 */
#include "main_loop.h"

#include <glib.h>

#include <vector>

namespace x11test {

bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    bool expired = false;
    guint deadline = g_timeout_add(
        static_cast<guint>(timeout.count()),
        [](gpointer flag) {
            *static_cast<bool*>(flag) = true;
            // Removes the source once it has fired, so runUntil must not remove it again.
            return G_SOURCE_REMOVE;
        },
        &expired);
    while (!done() && !expired) g_main_context_iteration(nullptr, TRUE);
    // The source points at a local variable, so it must not outlive this call.
    if (!expired) g_source_remove(deadline);
    // Asked once more, so that a condition met in the same turn as the deadline still counts.
    return done();
}

void runPending() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

bool loopSleepsUntilWoken() {
    GMainContext* context = g_main_context_default();
    if (!g_main_context_acquire(context)) return false;
    gint priority = 0;
    bool ready = g_main_context_prepare(context, &priority);
    gint timeout = 0;
    std::vector<GPollFD> descriptors(16);
    gint count = 0;
    // The query returns how many descriptors it needs; if the array is too small, it grows and the
    // query is repeated.
    while ((count = g_main_context_query(context, priority, &timeout, descriptors.data(),
                                         static_cast<gint>(descriptors.size()))) >
           static_cast<gint>(descriptors.size()))
        descriptors.resize(static_cast<std::size_t>(count));
    // Finish the iteration begun, without dispatching anything.
    g_main_context_check(context, priority, descriptors.data(), count);
    g_main_context_release(context);
    return !ready && timeout == -1;
}

}  // namespace x11test
