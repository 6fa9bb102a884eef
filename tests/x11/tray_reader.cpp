/*
 * Plays the panel's part on D-Bus: synchronous calls fetch a tray item's properties and menu, and
 * the replies are unpacked into plain structs. Each method call goes through TrayReader::call,
 * which checks the outer type of the reply, so the code after it can take the parts by index. A
 * property arrives boxed in a variant that may hold another type, and its contents are checked or
 * read leniently afterwards. The menu methods first ask the item for its menu's path and then call
 * that object. Signals take another way: a SignalLog gathers them while the main loop turns, which
 * its waitFor does.
 */
#include "tray_reader.h"

#include <stdexcept>

#include "main_loop.h"

namespace x11test {

namespace {

constexpr char watcherName[] = "org.kde.StatusNotifierWatcher";
constexpr char watcherPath[] = "/StatusNotifierWatcher";
constexpr char itemInterface[] = "org.kde.StatusNotifierItem";
constexpr char menuInterface[] = "com.canonical.dbusmenu";
// Milliseconds, for one call. The menu methods make two, the first for the menu's path, so they
// can take up to twice as long before they throw.
constexpr int callTimeout = 5000;

// Takes over a reference the caller already holds and adds none. The null check is needed because
// a shared_ptr made from a null pointer with a deleter still runs that deleter.
Variant owned(GVariant* variant) {
    return Variant(variant, [](GVariant* value) {
        if (value) g_variant_unref(value);
    });
}

// Reads strings and object paths alike, so that titles and the Menu property can share it. A value
// of any other type gives an empty string, which the caller can't tell from an empty value.
std::string stringOf(GVariant* value) {
    return g_variant_is_of_type(value, G_VARIANT_TYPE_STRING) ||
                   g_variant_is_of_type(value, G_VARIANT_TYPE_OBJECT_PATH)
               ? g_variant_get_string(value, nullptr)
               : "";
}

// The array must hold 32-bit signed integers, as the "i" tells GLib how to read each element. The
// callers have this from the reply type they asked for.
std::vector<std::int32_t> integers(GVariant* array) {
    std::vector<std::int32_t> list;
    GVariantIter iter;
    g_variant_iter_init(&iter, array);
    std::int32_t value = 0;
    while (g_variant_iter_next(&iter, "i", &value)) list.push_back(value);
    return list;
}

// The result is a floating reference, meant to be handed straight to g_variant_new, which takes it
// over. The type is fixed at the start, so an empty list still makes a valid "ai".
GVariant* integerArray(const std::vector<std::int32_t>& values) {
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE("ai"));
    for (auto value : values) g_variant_builder_add(&builder, "i", value);
    return g_variant_builder_end(&builder);
}

// a(iiay)
std::vector<IconPixmap> pixmapsOf(GVariant* array) {
    std::vector<IconPixmap> pixmaps;
    for (gsize i = 0; i < g_variant_n_children(array); ++i) {
        auto entry = owned(g_variant_get_child_value(array, i));
        IconPixmap pixmap;
        // Holds the byte array while its data is read. The pointer below leads into this variant,
        // so the pixels are copied before it goes.
        auto bytes = owned(g_variant_get_child_value(entry.get(), 2));
        g_variant_get_child(entry.get(), 0, "i", &pixmap.width);
        g_variant_get_child(entry.get(), 1, "i", &pixmap.height);
        gsize size = 0;
        auto* data = static_cast<const std::uint8_t*>(
            g_variant_get_fixed_array(bytes.get(), &size, sizeof(std::uint8_t)));
        pixmap.pixels.assign(data, data + size);
        pixmaps.push_back(std::move(pixmap));
    }
    return pixmaps;
}

// (ia{sv}av)
MenuItem menuItemOf(GVariant* node) {
    // Calls itself for each child, so the tree comes out as deep as the reply is. The children's
    // order is kept.
    MenuItem item;
    g_variant_get_child(node, 0, "i", &item.id);
    auto properties = owned(g_variant_get_child_value(node, 1));
    GVariantIter iter;
    g_variant_iter_init(&iter, properties.get());
    // With "&s" the name is borrowed from the dictionary and copied when it becomes the map's key.
    // The value comes with a reference of its own, which g_variant_iter_next does not release, so
    // owned takes it over.
    const char* name = nullptr;
    GVariant* value = nullptr;
    while (g_variant_iter_next(&iter, "{&sv}", &name, &value)) item.properties[name] = owned(value);
    auto children = owned(g_variant_get_child_value(node, 2));
    for (gsize i = 0; i < g_variant_n_children(children.get()); ++i) {
        // A D-Bus type can't contain itself, so each child travels boxed in a variant and has to
        // be unboxed before it can be read as a node.
        auto boxed = owned(g_variant_get_child_value(children.get(), i));
        auto child = owned(g_variant_get_variant(boxed.get()));
        item.children.push_back(menuItemOf(child.get()));
    }
    return item;
}

}  // namespace

std::optional<ItemAddress> itemAddress(std::string_view entry) {
    // Bus names have no slash, so the first one starts the path:
    // ":1.3/org/ayatana/NotificationItem/korvel" splits into ":1.3" and the rest. With no slash,
    // substr takes the whole entry as the name.
    auto slash = entry.find('/');
    std::string busName(entry.substr(0, slash));
    std::string path =
        slash == std::string_view::npos ? "/StatusNotifierItem" : std::string(entry.substr(slash));
    // Passes unique names such as ":1.3" as well as well-known ones. An entry that begins with a
    // slash leaves an empty name and is turned down here.
    if (!g_dbus_is_name(busName.c_str()) || !g_variant_is_object_path(path.c_str()))
        return std::nullopt;
    return ItemAddress{busName, path};
}

// The type is checked before the read because GLib's getters accept a value of their own type
// only.
std::optional<std::string> MenuItem::text(const std::string& name) const {
    auto found = properties.find(name);
    if (found == properties.end() ||
        !g_variant_is_of_type(found->second.get(), G_VARIANT_TYPE_STRING))
        return std::nullopt;
    return g_variant_get_string(found->second.get(), nullptr);
}

// Takes signed 32-bit integers only: a number sent as unsigned counts as absent.
std::optional<std::int32_t> MenuItem::number(const std::string& name) const {
    auto found = properties.find(name);
    if (found == properties.end() ||
        !g_variant_is_of_type(found->second.get(), G_VARIANT_TYPE_INT32))
        return std::nullopt;
    return g_variant_get_int32(found->second.get());
}

std::optional<bool> MenuItem::flag(const std::string& name) const {
    auto found = properties.find(name);
    if (found == properties.end() ||
        !g_variant_is_of_type(found->second.get(), G_VARIANT_TYPE_BOOLEAN))
        return std::nullopt;
    return g_variant_get_boolean(found->second.get());
}

// Goes depth first: a child, then everything below it, then the next child. This item's own label
// is not compared, and an item that sent no label never matches, not even an empty one. The
// pointer leads into this tree and lasts only as long as it does.
const MenuItem* MenuItem::find(std::string_view label) const {
    for (const auto& child : children) {
        if (child.text("label") == label) return &child;
        if (const auto* below = child.find(label)) return below;
    }
    return nullptr;
}

// An empty sender becomes null, which matches signals from anyone. The callback is given this
// object's address, so the log has to stay where it was made. It runs from the main context of the
// thread that subscribed, so nothing is recorded until that loop turns.
SignalLog::SignalLog(GDBusConnection* bus, const std::string& sender, const std::string& path,
                     const std::string& interface, const std::string& member)
    : bus_(bus),
      subscription_(g_dbus_connection_signal_subscribe(
          bus, sender.empty() ? nullptr : sender.c_str(), interface.c_str(), member.c_str(),
          path.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
          [](GDBusConnection*, const char*, const char*, const char*, const char*,
             GVariant* arguments, gpointer log) {
              // The arguments are only lent to the callback, so a reference is added for owned to
              // take over.
              static_cast<SignalLog*>(log)->received_.push_back(owned(g_variant_ref(arguments)));
          },
          this, nullptr)) {}

// The log holds no reference to the connection, which must therefore outlive it.
SignalLog::~SignalLog() {
    g_dbus_connection_signal_unsubscribe(bus_, subscription_);
}

// Counts from when the log was made, not from this call: after waitFor(1) has succeeded,
// waitFor(2) waits for one more.
bool SignalLog::waitFor(std::size_t count, std::chrono::milliseconds timeout) {
    return runUntil([&] { return received_.size() >= count; }, timeout);
}

// Opens a connection of its own and not the one GLib shares within a process, so the reader meets
// the item as a separate client of the bus.
TrayReader::TrayReader(const std::string& busAddress) {
    GError* error = nullptr;
    bus_ = g_dbus_connection_new_for_address_sync(
        busAddress.c_str(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!bus_) {
        std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error("cannot connect to the session bus: " + message);
    }
}

// Closing leaves the bus at once, even if something else still holds a reference to the
// connection.
TrayReader::~TrayReader() {
    g_dbus_connection_close_sync(bus_, nullptr, nullptr);
    g_object_unref(bus_);
}

// Floating arguments are taken over by the call. A reply of another type than replyType counts as
// a failure and throws. The thread is blocked without its main context turning, so an object
// served from that same loop can't answer: such calls have to be made from another thread.
Variant TrayReader::call(const std::string& busName, const std::string& path, const char* interface,
                         const char* method, GVariant* arguments, const char* replyType) {
    GError* error = nullptr;
    GVariant* reply =
        g_dbus_connection_call_sync(bus_, busName.c_str(), path.c_str(), interface, method,
                                    arguments, replyType ? G_VARIANT_TYPE(replyType) : nullptr,
                                    G_DBUS_CALL_FLAGS_NONE, callTimeout, nullptr, &error);
    if (!reply) {
        std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(std::string(method) + " failed: " + message);
    }
    return owned(reply);
}

std::vector<std::string> TrayReader::registeredItems() {
    auto reply = call(watcherName, watcherPath, "org.freedesktop.DBus.Properties", "Get",
                      g_variant_new("(ss)", watcherName, "RegisteredStatusNotifierItems"), "(v)");
    GVariant* list = nullptr;
    // Unboxing gives a new reference, which owner below releases. The bare pointer stays usable
    // until then.
    g_variant_get(reply.get(), "(v)", &list);
    auto owner = owned(list);
    std::vector<std::string> items;
    for (gsize i = 0; i < g_variant_n_children(list); ++i) {
        auto entry = owned(g_variant_get_child_value(list, i));
        items.push_back(stringOf(entry.get()));
    }
    return items;
}

std::optional<ItemAddress> TrayReader::waitForItem(std::chrono::milliseconds timeout) {
    // Subscribed before the list is first read, so an item that registers between the reading and
    // the wait is still noticed.
    SignalLog registered(bus_, watcherName, watcherPath, watcherName,
                         "StatusNotifierItemRegistered");
    auto items = registeredItems();
    // The signal only says that it is time to look: the entry itself is taken from the list, read
    // again.
    if (items.empty() && registered.waitFor(1, timeout)) items = registeredItems();
    if (items.empty()) return std::nullopt;
    return itemAddress(items.front());
}

Variant TrayReader::property(const ItemAddress& item, const std::string& name) {
    auto reply = call(item.busName, item.objectPath, "org.freedesktop.DBus.Properties", "Get",
                      g_variant_new("(ss)", itemInterface, name.c_str()), "(v)");
    GVariant* value = nullptr;
    g_variant_get(reply.get(), "(v)", &value);
    return owned(value);
}

std::string TrayReader::label(const ItemAddress& item) {
    return stringOf(property(item, "XAyatanaLabel").get());
}

std::string TrayReader::title(const ItemAddress& item) {
    return stringOf(property(item, "Title").get());
}

ToolTip TrayReader::toolTip(const ItemAddress& item) {
    auto value = property(item, "ToolTip");
    // Checked whole before the parts are taken by index, so a malformed tooltip gives a clear
    // error and not a wrong field.
    if (!g_variant_is_of_type(value.get(), G_VARIANT_TYPE("(sa(iiay)ss)")))
        throw std::runtime_error("ToolTip is not (sa(iiay)ss)");
    ToolTip tip;
    auto part = [&](gsize index) { return owned(g_variant_get_child_value(value.get(), index)); };
    tip.iconName = stringOf(part(0).get());
    tip.icons = pixmapsOf(part(1).get());
    tip.title = stringOf(part(2).get());
    tip.text = stringOf(part(3).get());
    return tip;
}

std::vector<IconPixmap> TrayReader::iconPixmaps(const ItemAddress& item) {
    auto value = property(item, "IconPixmap");
    if (!g_variant_is_of_type(value.get(), G_VARIANT_TYPE("a(iiay)")))
        throw std::runtime_error("IconPixmap is not a(iiay)");
    return pixmapsOf(value.get());
}

std::string TrayReader::menuPath(const ItemAddress& item) {
    return stringOf(property(item, "Menu").get());
}

MenuLayout TrayReader::layout(const ItemAddress& item) {
    // A list with nothing but its terminator names no properties, which asks for all of them. In
    // the call below, 0 is the root's id and -1 asks for all levels.
    const char* allProperties[] = {nullptr};
    auto reply = call(item.busName, menuPath(item), menuInterface, "GetLayout",
                      g_variant_new("(ii^as)", 0, -1, allProperties), "(u(ia{sv}av))");
    MenuLayout layout;
    g_variant_get_child(reply.get(), 0, "u", &layout.revision);
    auto root = owned(g_variant_get_child_value(reply.get(), 1));
    layout.root = menuItemOf(root.get());
    return layout;
}

bool TrayReader::aboutToShow(const ItemAddress& item, std::int32_t id) {
    auto reply = call(item.busName, menuPath(item), menuInterface, "AboutToShow",
                      g_variant_new("(i)", id), "(b)");
    // GLib writes a gboolean, which is as large as an int, so the address of a bool would not do.
    gboolean needUpdate = FALSE;
    g_variant_get(reply.get(), "(b)", &needUpdate);
    return needUpdate;
}

AboutToShowGroupAnswer TrayReader::aboutToShowGroup(const ItemAddress& item,
                                                    const std::vector<std::int32_t>& ids) {
    // "@ai" puts in the array as already built. In the answer the ids that need an update come
    // first and the unknown ones second.
    auto reply = call(item.busName, menuPath(item), menuInterface, "AboutToShowGroup",
                      g_variant_new("(@ai)", integerArray(ids)), "(aiai)");
    auto updates = owned(g_variant_get_child_value(reply.get(), 0));
    auto errors = owned(g_variant_get_child_value(reply.get(), 1));
    return {integers(updates.get()), integers(errors.get())};
}

// The reply carries nothing, so an id the item refuses shows up as an exception. clickInGroup
// returns such ids instead.
void TrayReader::click(const ItemAddress& item, std::int32_t id) {
    call(item.busName, menuPath(item), menuInterface, "Event",
         g_variant_new("(isvu)", id, "clicked", g_variant_new_int32(0), 0u), "()");
}

std::vector<std::int32_t> TrayReader::clickInGroup(const ItemAddress& item,
                                                   const std::vector<std::int32_t>& ids) {
    GVariantBuilder events;
    g_variant_builder_init(&events, G_VARIANT_TYPE("a(isvu)"));
    for (auto id : ids)
        g_variant_builder_add(&events, "(isvu)", id, "clicked", g_variant_new_int32(0), 0u);
    // Passing the builder to g_variant_new finishes it and releases what it holds, so it is
    // neither ended nor cleared here.
    auto reply = call(item.busName, menuPath(item), menuInterface, "EventGroup",
                      g_variant_new("(a(isvu))", &events), "(ai)");
    auto errors = owned(g_variant_get_child_value(reply.get(), 0));
    return integers(errors.get());
}

}  // namespace x11test
