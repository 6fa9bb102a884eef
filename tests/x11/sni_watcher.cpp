// The StatusNotifierWatcher a panel owns, for tests: it owns org.kde.StatusNotifierWatcher on
// the session bus, says a host is there to show items, keeps the items that register and
// forgets each when its bus name goes away.
//
//   korvel_test_sni_watcher [--ready-fd N]
//
// With --ready-fd, a line goes to descriptor N once the name is owned, and N is closed. Leaves
// with status 1 when it cannot own the name or loses it.
#include <gio/gio.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char watcherName[] = "org.kde.StatusNotifierWatcher";
constexpr char watcherPath[] = "/StatusNotifierWatcher";
constexpr char watcherInterface[] = "org.kde.StatusNotifierWatcher";

// Both methods take a single string, and GDBus enforces that, so callMethod can unpack it before
// it looks at which method was called.
constexpr char introspection[] =
    "<node><interface name='org.kde.StatusNotifierWatcher'>"
    "<method name='RegisterStatusNotifierItem'><arg type='s' direction='in'/></method>"
    "<method name='RegisterStatusNotifierHost'><arg type='s' direction='in'/></method>"
    "<property name='RegisteredStatusNotifierItems' type='as' access='read'/>"
    "<property name='IsStatusNotifierHostRegistered' type='b' access='read'/>"
    "<property name='ProtocolVersion' type='i' access='read'/>"
    "<signal name='StatusNotifierItemRegistered'><arg type='s'/></signal>"
    "<signal name='StatusNotifierItemUnregistered'><arg type='s'/></signal>"
    "<signal name='StatusNotifierHostRegistered'/>"
    "</interface></node>";

struct Item {
    std::string entry;  // as the list shows it: a bus name, or the caller's name and a path
    // Kept so that the watch can be ended when the item is removed.
    guint nameWatch;
};

// There is one instance, used by callbacks that all run on the main loop's thread, so it has no
// lock. `bus` is null until busAcquired, and `readyFd` is -1 when nobody waits for the line or it
// has already been sent.
struct Watcher {
    GDBusConnection* bus = nullptr;
    std::vector<Item> items;
    int readyFd = -1;
};

Watcher watcher;

void emit(const char* signal, GVariant* arguments) {
    g_dbus_connection_emit_signal(watcher.bus, nullptr, watcherPath, watcherInterface, signal,
                                  arguments, nullptr);
}

void itemVanished(GDBusConnection*, const char* name, gpointer) {
    for (auto it = watcher.items.begin(); it != watcher.items.end();) {
        // One owner may have several entries, and all go at once. The slash keeps names apart:
        // when ":1.5" leaves, ":1.5/Item" matches but ":1.50/Item" does not.
        bool gone = it->entry == name || it->entry.starts_with(std::string(name) + "/");
        if (!gone) {
            ++it;
            continue;
        }
        // Each entry has its own watch, even on a shared name. Ending them all here keeps the
        // others from calling back for entries already removed.
        g_bus_unwatch_name(it->nameWatch);
        emit("StatusNotifierItemUnregistered", g_variant_new("(s)", it->entry.c_str()));
        // Erased last, because the signal above still reads the entry. erase() gives the next
        // position, so this path does not advance the iterator itself.
        it = watcher.items.erase(it);
    }
}

// An item registers by its bus name, or by its object path alone, meaning the caller's name.
void registerItem(const char* sender, const char* service, GDBusMethodInvocation* invocation) {
    bool byPath = service[0] == '/';
    std::string owner = byPath ? sender : service;
    // Checked up front because GDBus requires a valid name to watch. By path, ":1.7" sending
    // "/StatusNotifierItem" passes and becomes ":1.7/StatusNotifierItem".
    if (!g_dbus_is_name(owner.c_str()) || (byPath && !g_variant_is_object_path(service))) {
        g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS,
                                              "not a bus name or object path: %s", service);
        return;
    }
    std::string entry = byPath ? owner + service : owner;
    // Answered before the search for a duplicate: registering again succeeds but adds no entry and
    // sends no signal.
    g_dbus_method_invocation_return_value(invocation, nullptr);
    for (const auto& item : watcher.items)
        if (item.entry == entry) return;
    // If nobody owns the name, GDBus reports it as vanished too, and the entry is removed again.
    // That report comes through the main loop, so the entry below is already in the list by then.
    guint nameWatch =
        g_bus_watch_name_on_connection(watcher.bus, owner.c_str(), G_BUS_NAME_WATCHER_FLAGS_NONE,
                                       nullptr, itemVanished, nullptr, nullptr);
    watcher.items.push_back({entry, nameWatch});
    emit("StatusNotifierItemRegistered", g_variant_new("(s)", entry.c_str()));
}

void callMethod(GDBusConnection*, const char* sender, const char*, const char*, const char* method,
                GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
    const char* argument = nullptr;
    g_variant_get(parameters, "(&s)", &argument);
    if (std::strcmp(method, "RegisterStatusNotifierItem") == 0) {
        registerItem(sender, argument, invocation);
        return;
    }
    // Only a host's registration is left. It is not stored, since getProperty reports a host from
    // the start.
    g_dbus_method_invocation_return_value(invocation, nullptr);
    emit("StatusNotifierHostRegistered", nullptr);
}

GVariant* getProperty(GDBusConnection*, const char*, const char*, const char*, const char* property,
                      GError**, gpointer) {
    if (std::strcmp(property, "IsStatusNotifierHostRegistered") == 0)
        return g_variant_new_boolean(TRUE);
    if (std::strcmp(property, "ProtocolVersion") == 0) return g_variant_new_int32(0);
    // The one property left is the item list. The builder is given its type, so it yields a valid
    // empty array when there are no items.
    GVariantBuilder entries;
    g_variant_builder_init(&entries, G_VARIANT_TYPE("as"));
    for (const auto& item : watcher.items) g_variant_builder_add(&entries, "s", item.entry.c_str());
    return g_variant_builder_end(&entries);
}

// On a pipe, the reader gets the line and then the end of input. The descriptor is reset to -1 so
// that a second call does not write to a number that may since be in use for something else.
void nameAcquired(GDBusConnection*, const char*, gpointer) {
    if (watcher.readyFd < 0) return;
    ssize_t written = write(watcher.readyFd, "owned\n", 6);
    (void)written;
    close(watcher.readyFd);
    watcher.readyFd = -1;
}

// GDBus calls this when the name is refused, when it is lost later and when there is no bus to
// connect to, so one exit covers all three.
void nameLost(GDBusConnection*, const char*, gpointer) {
    g_printerr("korvel_test_sni_watcher: %s is not ours\n", watcherName);
    std::exit(1);
}

// GDBus calls this before it requests the name, so the object already answers by the time a client
// can find the name or nameAcquired sends the ready line.
void busAcquired(GDBusConnection* bus, const char*, gpointer) {
    watcher.bus = bus;
    static const GDBusInterfaceVTable vtable = {callMethod, getProperty, nullptr, {}};
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(introspection, nullptr);
    g_dbus_connection_register_object(bus, watcherPath, node->interfaces[0], &vtable, nullptr,
                                      nullptr, nullptr);
    g_dbus_node_info_unref(node);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--ready-fd") == 0) watcher.readyFd = std::atoi(argv[2]);
    g_bus_own_name(G_BUS_TYPE_SESSION, watcherName, G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE,
                   busAcquired, nameAcquired, nameLost, nullptr, nullptr);
    // Nothing quits this loop: the process runs until nameLost exits or a signal ends it.
    g_main_loop_run(g_main_loop_new(nullptr, FALSE));
}
