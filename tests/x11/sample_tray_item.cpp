/*
 * Puts a tray item and its menu on the bus at a given address and answers calls to them from a
 * thread of its own. The constructor starts the thread and blocks until serve() has connected,
 * exported both objects, taken a name and registered with the watcher, or has left a reason in
 * failure_. After that the main loop hands calls to SampleTrayItemCalls, which answers from fixed
 * data, counts layout revisions and logs menu events. The log is shared with the test's thread and
 * so is locked. The destructor stops the loop and joins the thread.
 */
#include "sample_tray_item.h"

#include <unistd.h>

#include <cstring>
#include <future>
#include <stdexcept>

namespace x11test {

namespace {

// The types here have to match the values that SampleTrayItemCalls::property returns, so change
// the two together.
constexpr char itemXml[] =
    "<node><interface name='org.kde.StatusNotifierItem'>"
    "<property name='Id' type='s' access='read'/>"
    "<property name='Title' type='s' access='read'/>"
    "<property name='Status' type='s' access='read'/>"
    "<property name='XAyatanaLabel' type='s' access='read'/>"
    "<property name='ToolTip' type='(sa(iiay)ss)' access='read'/>"
    "<property name='IconPixmap' type='a(iiay)' access='read'/>"
    "<property name='ItemIsMenu' type='b' access='read'/>"
    "<property name='Menu' type='o' access='read'/>"
    "</interface></node>";

// GDBus checks a call's arguments against these signatures before it calls menuCall, which can
// therefore unpack them without testing their types.
constexpr char menuXml[] =
    "<node><interface name='com.canonical.dbusmenu'>"
    "<method name='GetLayout'><arg type='i' direction='in'/><arg type='i' direction='in'/>"
    "<arg type='as' direction='in'/><arg type='u' direction='out'/>"
    "<arg type='(ia{sv}av)' direction='out'/></method>"
    "<method name='AboutToShow'><arg type='i' direction='in'/>"
    "<arg type='b' direction='out'/></method>"
    "<method name='AboutToShowGroup'><arg type='ai' direction='in'/>"
    "<arg type='ai' direction='out'/><arg type='ai' direction='out'/></method>"
    "<method name='Event'><arg type='i' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='v' direction='in'/><arg type='u' direction='in'/></method>"
    "<method name='EventGroup'><arg type='a(isvu)' direction='in'/>"
    "<arg type='ai' direction='out'/></method>"
    "<signal name='LayoutUpdated'><arg type='u'/><arg type='i'/></signal>"
    "</interface></node>";

// One pixel of #3366cc, opaque.
GVariant* pixmaps() {
    // The bytes run alpha, red, green, blue: ff for opaque, then 33, 66 and cc.
    static const std::uint8_t pixel[] = {0xff, 0x33, 0x66, 0xcc};
    GVariantBuilder list;
    g_variant_builder_init(&list, G_VARIANT_TYPE("a(iiay)"));
    // The two ones are width and height. The `@` takes a finished value as it is, here the byte
    // array.
    g_variant_builder_add(&list, "(ii@ay)", 1, 1,
                          g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, pixel, sizeof pixel, 1));
    return g_variant_builder_end(&list);
}

GVariant* menuEntry(std::int32_t id, const char* label, bool checked) {
    GVariantBuilder properties;
    g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&properties, "{sv}", "label", g_variant_new_string(label));
    g_variant_builder_add(&properties, "{sv}", "toggle-type", g_variant_new_string("radio"));
    g_variant_builder_add(&properties, "{sv}", "toggle-state", g_variant_new_int32(checked));
    // For an array in the format, g_variant_new takes a pointer to a builder and ends it, or null
    // for an empty array. The null here says that an entry has no children of its own.
    return g_variant_new("(ia{sv}av)", id, &properties, nullptr);
}

// Node 0 is the root and carries "children-display" whether or not the entries come with it.
// Without them, the child list is an empty array.
GVariant* menuLayout(bool withChildren) {
    GVariantBuilder properties;
    g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&properties, "{sv}", "children-display", g_variant_new_string("submenu"));
    GVariantBuilder children;
    g_variant_builder_init(&children, G_VARIANT_TYPE("av"));
    if (withChildren) {
        g_variant_builder_add(&children, "v", menuEntry(1, "Mail", true));
        g_variant_builder_add(&children, "v", menuEntry(2, "Web", false));
    }
    return g_variant_new("(ia{sv}av)", 0, &properties, &children);
}

// These are the ids menuLayout gives out: 0 for the root, 1 and 2 for its entries. A further entry
// needs a higher bound here, or its events are refused.
bool knownId(std::int32_t id) {
    return id >= 0 && id <= 2;
}

}  // namespace

// The D-Bus handlers, run on the item's thread.
struct SampleTrayItemCalls {
    static GVariant* property(GDBusConnection*, const char*, const char*, const char*,
                              const char* name, GError**, gpointer) {
        if (std::strcmp(name, "Title") == 0) return g_variant_new_string("Sample");
        if (std::strcmp(name, "Status") == 0) return g_variant_new_string("Active");
        if (std::strcmp(name, "XAyatanaLabel") == 0) return g_variant_new_string("Mail");
        if (std::strcmp(name, "ToolTip") == 0)
            return g_variant_new("(s@a(iiay)ss)", "", pixmaps(), "Mail", "desktop 1");
        if (std::strcmp(name, "IconPixmap") == 0) return pixmaps();
        if (std::strcmp(name, "ItemIsMenu") == 0) return g_variant_new_boolean(TRUE);
        if (std::strcmp(name, "Menu") == 0) return g_variant_new_object_path("/MenuBar");
        // Only "Id" gets this far, because GDBus turns away names that itemXml does not list. A
        // property added there needs a branch above, or it is answered with this string.
        return g_variant_new_string("korvel-sample");
    }

    // Locked because a test may call events() from its own thread meanwhile. A "clicked" event on
    // entry 2 is stored as "2 clicked".
    static void record(SampleTrayItem& item, std::int32_t id, const char* event) {
        std::lock_guard lock(item.mutex_);
        item.events_.push_back(std::to_string(id) + " " + event);
    }

    static void layoutChanged(SampleTrayItem& item, GDBusConnection* bus) {
        // Raised before the signal, so the signal carries the number the next GetLayout returns:
        // the first change announces 2. It needs no lock, as only the handlers use it and they
        // share one thread. The 0 sent with it names the root as the changed parent.
        ++item.revision_;
        g_dbus_connection_emit_signal(bus, nullptr, "/MenuBar", "com.canonical.dbusmenu",
                                      "LayoutUpdated", g_variant_new("(ui)", item.revision_, 0),
                                      nullptr);
    }

    static void menuCall(GDBusConnection* bus, const char*, const char*, const char*,
                         const char* method, GVariant* arguments, GDBusMethodInvocation* invocation,
                         gpointer data) {
        // The pointer is the `this` that serve() gave when it registered the menu object.
        auto& item = *static_cast<SampleTrayItem*>(data);
        if (std::strcmp(method, "GetLayout") == 0) {
            std::int32_t parent = 0, depth = 0;
            g_variant_get_child(arguments, 0, "i", &parent);
            g_variant_get_child(arguments, 1, "i", &depth);
            // Entries go out only when the root is asked for with a depth other than 0. Parent 0
            // with depth -1, meaning all levels, gets both entries; with depth 0 it gets the root
            // alone.
            g_dbus_method_invocation_return_value(
                invocation, g_variant_new("(u@(ia{sv}av))", item.revision_,
                                          menuLayout(parent == 0 && depth != 0)));
        } else if (std::strcmp(method, "AboutToShow") == 0) {
            // The signal is sent ahead of the reply, so a caller that listens for it is told of
            // the new revision before its call returns. TRUE in the reply also tells it to fetch
            // the layout again.
            layoutChanged(item, bus);
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(b)", TRUE));
        } else if (std::strcmp(method, "AboutToShowGroup") == 0) {
            GVariantBuilder updates, errors;
            g_variant_builder_init(&updates, G_VARIANT_TYPE("ai"));
            g_variant_builder_init(&errors, G_VARIANT_TYPE("ai"));
            GVariantIter* ids = nullptr;
            g_variant_get(arguments, "(ai)", &ids);
            std::int32_t id = 0;
            // Known ids are listed as needing an update and the others as errors: 1, 7 and 2 give
            // [1, 2] and [7].
            while (g_variant_iter_next(ids, "i", &id))
                g_variant_builder_add(knownId(id) ? &updates : &errors, "i", id);
            // g_variant_get allocated this iterator for the array, so it has to be freed here.
            g_variant_iter_free(ids);
            layoutChanged(item, bus);
            g_dbus_method_invocation_return_value(invocation,
                                                  g_variant_new("(aiai)", &updates, &errors));
        } else if (std::strcmp(method, "Event") == 0) {
            std::int32_t id = 0;
            const char* event = nullptr;
            g_variant_get_child(arguments, 0, "i", &id);
            // `&s` borrows the text from `arguments`, so there is nothing to free, and record()
            // copies it into its own string.
            g_variant_get_child(arguments, 1, "&s", &event);
            if (!knownId(id)) {
                g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR,
                                                      G_DBUS_ERROR_INVALID_ARGS, "no item %d", id);
                // Answering an invocation uses it up, so the error must not be followed by the
                // normal reply below.
                return;
            }
            record(item, id, event);
            g_dbus_method_invocation_return_value(invocation, nullptr);
        } else {
            // EventGroup is the one method of menuXml left. An unknown id does not spoil the
            // group: events for 1 and 9 record the first and return [9].
            GVariantBuilder errors;
            g_variant_builder_init(&errors, G_VARIANT_TYPE("ai"));
            GVariantIter* events = nullptr;
            g_variant_get(arguments, "(a(isvu))", &events);
            std::int32_t id = 0;
            const char* event = nullptr;
            // The null pointers skip the event's data and timestamp, so no variant is handed out
            // that would need releasing.
            while (g_variant_iter_next(events, "(i&svu)", &id, &event, nullptr, nullptr)) {
                if (knownId(id))
                    record(item, id, event);
                else
                    g_variant_builder_add(&errors, "i", id);
            }
            g_variant_iter_free(events);
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(ai)", &errors));
        }
    }
};

SampleTrayItem::SampleTrayItem(const std::string& busAddress, Registration registration)
    : context_(g_main_context_new()), loop_(g_main_loop_new(context_, FALSE)) {
    // The promise does more than wake the constructor: what the thread wrote to failure_ before
    // set_value() is visible here once wait() returns.
    std::promise<void> registered;
    auto done = registered.get_future();
    thread_ = std::thread([this, busAddress, registration, &registered] {
        // GDBus delivers calls to the context that was the thread's default when the object was
        // registered. Pushed after serve(), it would leave the handlers waiting on a context that
        // loop_ does not run.
        g_main_context_push_thread_default(context_);
        serve(busAddress, registration);
        registered.set_value();
        if (failure_.empty()) g_main_loop_run(loop_);
        // Closed here, so the item leaves the bus with the object and the watcher forgets it.
        if (bus_) {
            g_dbus_connection_close_sync(bus_, nullptr, nullptr);
            g_object_unref(bus_);
        }
        g_main_context_pop_thread_default(context_);
    });
    done.wait();
    if (!failure_.empty()) {
        // A constructor that throws gets no destructor call, and destroying a std::thread that was
        // not joined ends the program.
        thread_.join();
        throw std::runtime_error(failure_);
    }
}

SampleTrayItem::~SampleTrayItem() {
    // The quit is queued on context_ and runs inside the loop. Called directly, it could come
    // before the thread reaches g_main_loop_run, which would then start the loop regardless and
    // leave join() waiting for good.
    g_main_context_invoke(
        context_,
        [](gpointer loop) {
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
        },
        loop_);
    // The thread uses the loop and the context until it ends, so both are released after the join.
    thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
}

// Returns a copy made under the lock, so the caller can go through it while more events come in.
std::vector<std::string> SampleTrayItem::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

// Leaves failure_ empty on success and filled otherwise, which is all that the constructor and the
// thread go by.
void SampleTrayItem::serve(const std::string& busAddress, Registration registration) {
    GError* error = nullptr;
    // A private connection, not the shared one from g_bus_get, so the item has a unique name of
    // its own and can close it without cutting off others in the process.
    bus_ = g_dbus_connection_new_for_address_sync(
        busAddress.c_str(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!bus_) {
        failure_ = error->message;
        g_error_free(error);
        return;
    }
    GDBusConnection* bus = bus_;
    static const GDBusInterfaceVTable itemTable = {
        nullptr, SampleTrayItemCalls::property, nullptr, {}};
    static const GDBusInterfaceVTable menuTable = {
        SampleTrayItemCalls::menuCall, nullptr, nullptr, {}};
    // Both objects are exported before the watcher hears of the item, since a host may read them
    // as soon as it is announced.
    GDBusNodeInfo* item = g_dbus_node_info_new_for_xml(itemXml, nullptr);
    GDBusNodeInfo* menu = g_dbus_node_info_new_for_xml(menuXml, nullptr);
    g_dbus_connection_register_object(bus, "/StatusNotifierItem", item->interfaces[0], &itemTable,
                                      this, nullptr, nullptr);
    g_dbus_connection_register_object(bus, "/MenuBar", menu->interfaces[0], &menuTable, this,
                                      nullptr, nullptr);
    g_dbus_node_info_unref(item);
    g_dbus_node_info_unref(menu);

    std::string name = "org.kde.StatusNotifierItem-" + std::to_string(getpid()) + "-1";
    GVariant* owned = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", name.c_str(), 4u), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
        5000, nullptr, &error);
    if (owned) {
        g_variant_unref(owned);
        // By path, only the object path is sent, and the watcher has to take the caller's unique
        // name as the owner.
        std::string service =
            registration == Registration::byName ? name : std::string("/StatusNotifierItem");
        owned = g_dbus_connection_call_sync(
            bus, "org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
            "org.kde.StatusNotifierWatcher", "RegisterStatusNotifierItem",
            g_variant_new("(s)", service.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr,
            &error);
    }
    // Both calls end here: a null `owned` means that one of them failed and set `error`. A failed
    // RequestName skips the registration.
    if (owned) {
        g_variant_unref(owned);
        return;
    }
    failure_ = error->message;
    g_error_free(error);
}

}  // namespace x11test
