/*
 * Serves the program's menu over D-Bus. GDBus hands a call to DbusMenuCalls::call, which picks a
 * handler by method name; the handler unpacks the arguments, finds the item by id in the cached
 * layout and answers. The layout is built lazily and dropped by setMenu, and the revision number
 * tells panels when their copy is out of date. Clicks take another path: they are queued as copies
 * of the menu items and run later from an idle source, after the handler has returned.
 */
#include "platform/x11/tray/dbus_menu.h"

#include <cstring>
#include <string>
#include <utility>

#include "platform/x11/tray/dbus_interface.h"
#include "platform/x11/tray/menu_variants.h"

namespace x11 {

namespace {

// Signals go out under this name, so it must stay equal to the interface name in the XML below.
constexpr char menuInterface[] = "com.canonical.dbusmenu";

// GDBus checks incoming arguments against these signatures before it calls a handler, which is why
// the handlers unpack without checking types. A signature changed here needs the same change in
// the handler's format strings.
constexpr char menuXml[] =
    "<node><interface name='com.canonical.dbusmenu'>"
    "<property name='Version' type='u' access='read'/>"
    "<property name='TextDirection' type='s' access='read'/>"
    "<property name='Status' type='s' access='read'/>"
    "<property name='IconThemePath' type='as' access='read'/>"
    "<method name='GetLayout'><arg name='parentId' type='i' direction='in'/>"
    "<arg name='recursionDepth' type='i' direction='in'/>"
    "<arg name='propertyNames' type='as' direction='in'/>"
    "<arg name='revision' type='u' direction='out'/>"
    "<arg name='layout' type='(ia{sv}av)' direction='out'/></method>"
    "<method name='GetGroupProperties'><arg name='ids' type='ai' direction='in'/>"
    "<arg name='propertyNames' type='as' direction='in'/>"
    "<arg name='properties' type='a(ia{sv})' direction='out'/></method>"
    "<method name='GetProperty'><arg name='id' type='i' direction='in'/>"
    "<arg name='name' type='s' direction='in'/><arg name='value' type='v' direction='out'/>"
    "</method>"
    "<method name='Event'><arg name='id' type='i' direction='in'/>"
    "<arg name='eventId' type='s' direction='in'/><arg name='data' type='v' direction='in'/>"
    "<arg name='timestamp' type='u' direction='in'/></method>"
    "<method name='EventGroup'><arg name='events' type='a(isvu)' direction='in'/>"
    "<arg name='idErrors' type='ai' direction='out'/></method>"
    "<method name='AboutToShow'><arg name='id' type='i' direction='in'/>"
    "<arg name='needUpdate' type='b' direction='out'/></method>"
    "<method name='AboutToShowGroup'><arg name='ids' type='ai' direction='in'/>"
    "<arg name='updatesNeeded' type='ai' direction='out'/>"
    "<arg name='idErrors' type='ai' direction='out'/></method>"
    "<signal name='ItemsPropertiesUpdated'><arg name='updatedProps' type='a(ia{sv})'/>"
    "<arg name='removedProps' type='a(ias)'/></signal>"
    "<signal name='LayoutUpdated'><arg name='revision' type='u'/>"
    "<arg name='parent' type='i'/></signal>"
    "<signal name='ItemActivationRequested'><arg name='id' type='i'/>"
    "<arg name='timestamp' type='u'/></signal>"
    "</interface></node>";

// dbusmenu's version of the protocol, as libdbusmenu serves it.
constexpr guint32 protocolVersion = 3;

// This answers the call, so a handler must return straight after it and not answer again.
void noSuchItem(GDBusMethodInvocation* invocation, std::int32_t id) {
    g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS,
                                          "no menu item %d", id);
}

}  // namespace

// The D-Bus side of DbusMenu, its friend so that handlers can reach the private layout and
// revision. Each call must be answered exactly once, with a value or an error, on every way out of
// a handler.
struct DbusMenuCalls {
    static void getLayout(DbusMenu& menu, GVariant* arguments, GDBusMethodInvocation* invocation) {
        std::int32_t parent = 0, depth = 0;
        GVariant* names = nullptr;
        // The @ form hands over a reference to the array, which is released once the names are
        // copied.
        g_variant_get(arguments, "(ii@as)", &parent, &depth, &names);
        auto propertyNames = stringsOf(names);
        g_variant_unref(names);
        // Fetched before the revision is read: building the layout can run the program's
        // needsUpdate, and a setMenu from inside it raises the revision. The reply must pair the
        // layout with the number that belongs to it.
        const auto* node = menu.layout().find(parent);
        if (!node) return noSuchItem(invocation, parent);
        g_dbus_method_invocation_return_value(
            invocation, g_variant_new("(u@(ia{sv}av))", menu.revision_,
                                      layoutVariant(*node, depth, propertyNames)));
    }

    static void getGroupProperties(DbusMenu& menu, GVariant* arguments,
                                   GDBusMethodInvocation* invocation) {
        GVariant* ids = nullptr;
        GVariant* names = nullptr;
        g_variant_get(arguments, "(@ai@as)", &ids, &names);
        auto wanted = integersOf(ids);
        auto propertyNames = stringsOf(names);
        g_variant_unref(ids);
        g_variant_unref(names);
        GVariantBuilder items;
        g_variant_builder_init(&items, G_VARIANT_TYPE("a(ia{sv})"));
        auto add = [&](const MenuNode& node) {
            g_variant_builder_add(&items, "(i@a{sv})", node.id,
                                  propertiesVariant(node.properties, propertyNames));
        };
        const auto& root = menu.layout();
        // No ids means every item, the root included. Ids that are not in the layout are left out
        // of the reply without an error.
        if (wanted.empty()) {
            addAll(root, add);
        } else {
            for (auto id : wanted) {
                if (const auto* node = root.find(id)) add(*node);
            }
        }
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(a(ia{sv}))", &items));
    }

    // Adds the node before its children, depth first.
    template <typename Add>
    static void addAll(const MenuNode& node, const Add& add) {
        add(node);
        for (const auto& child : node.children) addAll(child, add);
    }

    static void getProperty(DbusMenu& menu, GVariant* arguments,
                            GDBusMethodInvocation* invocation) {
        std::int32_t id = 0;
        // Points into the arguments, so it must not be used once the call has been answered.
        const char* name = nullptr;
        g_variant_get(arguments, "(i&s)", &id, &name);
        const auto* node = menu.layout().find(id);
        if (!node) return noSuchItem(invocation, id);
        auto found = node->properties.find(name);
        if (found == node->properties.end()) {
            g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR,
                                                  G_DBUS_ERROR_INVALID_ARGS,
                                                  "menu item %d has no property %s", id, name);
            return;
        }
        g_dbus_method_invocation_return_value(invocation,
                                              g_variant_new("(v)", propertyVariant(found->second)));
    }

    // Whether the item is there; a click on it runs its action.
    static bool event(DbusMenu& menu, std::int32_t id, const char* eventId) {
        const auto* node = menu.layout().find(id);
        if (!node) return false;
        // Other events are accepted and ignored, so the panel gets no error for them. The path
        // belongs to the layout, which stays in place here because click only queues the action.
        if (std::strcmp(eventId, "clicked") == 0) menu.click(node->path);
        return true;
    }

    static void singleEvent(DbusMenu& menu, GVariant* arguments,
                            GDBusMethodInvocation* invocation) {
        std::int32_t id = 0;
        const char* eventId = nullptr;
        // The null pointers skip the event's data and timestamp, which are not used.
        g_variant_get(arguments, "(i&svu)", &id, &eventId, nullptr, nullptr);
        if (!event(menu, id, eventId)) return noSuchItem(invocation, id);
        g_dbus_method_invocation_return_value(invocation, nullptr);
    }

    static void eventGroup(DbusMenu& menu, GVariant* arguments, GDBusMethodInvocation* invocation) {
        GVariantBuilder errors;
        g_variant_builder_init(&errors, G_VARIANT_TYPE("ai"));
        GVariantIter* events = nullptr;
        g_variant_get(arguments, "(a(isvu))", &events);
        std::int32_t id = 0;
        const char* eventId = nullptr;
        // An unknown id does not stop the rest: with events for 4, 99 and 7, where only 99 is
        // missing, 4 and 7 are handled and the reply lists 99.
        while (g_variant_iter_next(events, "(i&svu)", &id, &eventId, nullptr, nullptr)) {
            if (!event(menu, id, eventId)) g_variant_builder_add(&errors, "i", id);
        }
        g_variant_iter_free(events);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(ai)", &errors));
    }

    // Whether the item is there, and whether its menu changed as it was brought up to date.
    static std::optional<bool> opening(DbusMenu& menu, std::int32_t id) {
        // The root needs no look-up, which would fill a menu never opened only to fill it again.
        if (id == 0) return menu.aboutToShow({});
        const auto* node = menu.layout().find(id);
        if (!node) return std::nullopt;
        // The path is copied because aboutToShow may replace or drop the layout that holds the
        // node.
        return menu.aboutToShow(ItemPath(node->path));
    }

    static void aboutToShow(DbusMenu& menu, GVariant* arguments,
                            GDBusMethodInvocation* invocation) {
        std::int32_t id = 0;
        g_variant_get(arguments, "(i)", &id);
        auto changed = opening(menu, id);
        if (!changed) return noSuchItem(invocation, id);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(b)", *changed));
    }

    static void aboutToShowGroup(DbusMenu& menu, GVariant* arguments,
                                 GDBusMethodInvocation* invocation) {
        GVariant* ids = nullptr;
        g_variant_get(arguments, "(@ai)", &ids);
        auto opened = integersOf(ids);
        g_variant_unref(ids);
        GVariantBuilder updates, errors;
        g_variant_builder_init(&updates, G_VARIANT_TYPE("ai"));
        g_variant_builder_init(&errors, G_VARIANT_TYPE("ai"));
        // Each id is looked up afresh, as opening an earlier one may have rebuilt the layout. An
        // unknown id goes to the errors, a changed menu to the updates, and an unchanged one to
        // neither.
        for (auto id : opened) {
            auto changed = opening(menu, id);
            if (!changed)
                g_variant_builder_add(&errors, "i", id);
            else if (*changed)
                g_variant_builder_add(&updates, "i", id);
        }
        g_dbus_method_invocation_return_value(invocation,
                                              g_variant_new("(aiai)", &updates, &errors));
    }

    static void call(GDBusConnection*, const char*, const char*, const char*, const char* method,
                     GVariant* arguments, GDBusMethodInvocation* invocation, gpointer data) {
        using Handler = void (*)(DbusMenu&, GVariant*, GDBusMethodInvocation*);
        static const std::pair<const char*, Handler> handlers[] = {
            {"GetLayout", getLayout},
            {"GetGroupProperties", getGroupProperties},
            {"GetProperty", getProperty},
            {"Event", singleEvent},
            {"EventGroup", eventGroup},
            {"AboutToShow", aboutToShow},
            {"AboutToShowGroup", aboutToShowGroup},
        };
        // The pointer given to exportObject in the constructor.
        auto& menu = *static_cast<DbusMenu*>(data);
        for (const auto& [name, handler] : handlers) {
            if (std::strcmp(method, name) == 0) return handler(menu, arguments, invocation);
        }
        g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD,
                                              "no method %s", method);
    }

    // GDBus asks only for properties the XML declares, so the one left at the end needs no test. A
    // property added to the XML needs its own line here.
    static GVariant* property(GDBusConnection*, const char*, const char*, const char*,
                              const char* name, GError**, gpointer) {
        if (std::strcmp(name, "Version") == 0) return g_variant_new_uint32(protocolVersion);
        if (std::strcmp(name, "TextDirection") == 0) return g_variant_new_string("ltr");
        if (std::strcmp(name, "Status") == 0) return g_variant_new_string("normal");
        return g_variant_new_strv(nullptr, 0);  // IconThemePath
    }
};

DbusMenu::DbusMenu(GDBusConnection* bus, DotIcon dotIcon)
    : bus_(bus), dotIcon_(std::move(dotIcon)) {
    static const GDBusInterfaceVTable calls = {
        DbusMenuCalls::call, DbusMenuCalls::property, nullptr, {}};
    // Done last, when the members a call would use are set. If it throws, the destructor does not
    // run, and there is no registration to undo.
    registration_ = exportObject(bus_, objectPath, interfaceInfo(menuXml), calls, this);
}

DbusMenu::~DbusMenu() {
    // The idle source holds a bare pointer to this menu, so it must not outlive it; clicks still
    // queued are dropped. Within runClicks the id is already 0 and nothing is removed.
    if (clickSource_) g_source_remove(clickSource_);
    g_dbus_connection_unregister_object(bus_, registration_);
}

void DbusMenu::setMenu(std::shared_ptr<platform::Menu> menu) {
    menu_ = std::move(menu);
    // The old state is cleared before the signal goes out, so a panel that answers it reads the
    // new menu. The first call raises the revision from 1 to 2, and parent 0 in the signal stands
    // for the whole menu. Clicks already queued still run, as they are copies.
    opened_ = false;
    layout_.reset();
    ++revision_;
    g_dbus_connection_emit_signal(bus_, nullptr, objectPath, menuInterface, "LayoutUpdated",
                                  g_variant_new("(ui)", revision_, 0), nullptr);
}

// The reference holds only until setMenu or aboutToShow next resets or replaces the layout.
const MenuNode& DbusMenu::layout() {
    if (!layout_) {
        if (!opened_) aboutToShow({});
        // Still empty when there is no menu or it has no needsUpdate, since aboutToShow then
        // returns before building anything.
        if (!layout_) layout_ = menu_ ? layoutMenu(*menu_, dotIcon_) : MenuNode{};
    }
    return *layout_;
}

bool DbusMenu::aboutToShow(const ItemPath& path) {
    // Held for the call: the program may give the item another menu from inside needsUpdate.
    auto menu = menu_;
    if (!menu) return false;
    std::shared_ptr<platform::Menu> opening;
    if (path.empty()) {
        opening = menu;
        // Set before needsUpdate runs, so that a read of the layout from inside it does not run it
        // a second time.
        opened_ = true;
    } else if (const auto* item = itemAt(*menu, path)) {
        opening = item->submenu;
    }
    if (!opening || !opening->needsUpdate) return false;
    // Copied so that the function stays alive while it runs, even if it rewrites the menu that
    // holds it.
    auto needsUpdate = opening->needsUpdate;
    needsUpdate(*opening);
    if (menu != menu_) return true;  // setMenu has told the panels already

    // The whole menu is laid out even when a submenu was opened, as the cached layout covers the
    // full tree.
    auto fresh = layoutMenu(*menu, dotIcon_);
    if (layout_ && *layout_ == fresh) return false;
    // Must be read before the next line, which gives the layout a value in either case.
    bool announced = layout_.has_value();
    layout_ = std::move(fresh);
    // None was built since the last revision went out: the panels are to read this one.
    if (!announced) return true;
    // Raised only for a real difference from a layout already built: at revision 5, a changed menu
    // is announced as 6, and an unchanged one stays at 5.
    ++revision_;
    g_dbus_connection_emit_signal(bus_, nullptr, objectPath, menuInterface, "LayoutUpdated",
                                  g_variant_new("(ui)", revision_, 0), nullptr);
    return true;
}

// Looks the path up in the menu as it is now, not in the cached layout. A disabled item, one
// without an action or a path that leads nowhere is ignored.
void DbusMenu::click(const ItemPath& path) {
    const auto* item = menu_ ? itemAt(*menu_, path) : nullptr;
    if (!item || !item->enabled || !item->action) return;
    // A copy: the menu may be rebuilt before the action runs, or by the action itself.
    clicks_.push_back(*item);
    // One idle source serves all the clicks queued before it runs; a nonzero id means it is
    // already waiting.
    if (!clickSource_) clickSource_ = g_idle_add(runClicks, this);
}

gboolean DbusMenu::runClicks(gpointer data) {
    auto& menu = *static_cast<DbusMenu*>(data);
    // Cleared first, so that a click arriving while an action turns the main loop gets a source of
    // its own.
    menu.clickSource_ = 0;
    // An action may end the menu (Quit): nothing of it is touched after the first runs.
    auto clicks = std::move(menu.clicks_);
    menu.clicks_.clear();
    // The list is local, so the remaining actions still run if one of them destroys the menu.
    for (const auto& item : clicks) item.action(item);
    return G_SOURCE_REMOVE;
}

}  // namespace x11
