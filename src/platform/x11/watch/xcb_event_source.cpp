#include "platform/x11/watch/xcb_event_source.h"

#include <cstdlib>
#include <utility>

namespace x11 {

namespace {

struct Handlers {
    XcbEventSource::EventsHandler onEvents;
    XcbEventSource::LossHandler onLoss;
};

// A GSource as GLib lays it out, followed by this source's own fields; g_source_new zeroes them.
struct Source {
    GSource base;
    xcb_connection_t* connection;
    gpointer socketTag;
    // An event taken from xcb's queue while preparing, delivered first.
    xcb_generic_event_t* pending;
    // Owned by the source, so a handler that destroys the source does not destroy itself.
    Handlers* handlers;
};

Source* sourceOf(GSource* base) {
    return reinterpret_cast<Source*>(base);
}

gboolean prepare(GSource* base, gint* timeout) {
    Source* source = sourceOf(base);
    *timeout = -1;
    xcb_flush(source->connection);
    if (!source->pending) source->pending = xcb_poll_for_queued_event(source->connection);
    return source->pending || xcb_connection_has_error(source->connection);
}

gboolean check(GSource* base) {
    Source* source = sourceOf(base);
    return source->pending || g_source_query_unix_fd(base, source->socketTag) != 0 ||
           xcb_connection_has_error(source->connection);
}

gboolean dispatch(GSource* base, GSourceFunc, gpointer) {
    Source* source = sourceOf(base);
    std::vector<Event> events;
    if (source->pending) events.emplace_back(std::exchange(source->pending, nullptr));
    // One wake-up can bring many events; xcb_poll_for_event reads the socket when its queue is
    // empty, until nothing is left.
    while (xcb_generic_event_t* event = xcb_poll_for_event(source->connection))
        events.emplace_back(event);
    if (!events.empty()) source->handlers->onEvents(events);
    if (g_source_is_destroyed(base)) return G_SOURCE_REMOVE;
    if (int error = xcb_connection_has_error(source->connection)) {
        source->handlers->onLoss(connectionFailure(error));
        return G_SOURCE_REMOVE;
    }
    return G_SOURCE_CONTINUE;
}

void finalize(GSource* base) {
    Source* source = sourceOf(base);
    std::free(source->pending);
    delete source->handlers;
}

GSourceFuncs functions = {prepare, check, dispatch, finalize, nullptr, nullptr};

}  // namespace

XcbEventSource::XcbEventSource(xcb_connection_t* connection, EventsHandler onEvents,
                               LossHandler onLoss)
    : source_(g_source_new(&functions, sizeof(Source))) {
    Source* source = sourceOf(source_);
    source->connection = connection;
    source->handlers = new Handlers{std::move(onEvents), std::move(onLoss)};
    source->socketTag = g_source_add_unix_fd(source_, xcb_get_file_descriptor(connection),
                                             GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR));
    g_source_set_name(source_, "xcb events");
    g_source_attach(source_, nullptr);
}

XcbEventSource::~XcbEventSource() {
    g_source_destroy(source_);
    g_source_unref(source_);
}

bool XcbEventSource::active() const {
    return !g_source_is_destroyed(source_);
}

std::string connectionFailure(int error) {
    switch (error) {
        case XCB_CONN_ERROR:
            return "the X display closed the connection";
        case XCB_CONN_CLOSED_MEM_INSUFFICIENT:
            return "out of memory for the X connection";
        default:
            return "the X connection failed (xcb error " + std::to_string(error) + ")";
    }
}

}  // namespace x11
