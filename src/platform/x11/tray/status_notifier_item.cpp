/*
 * Serves the tray item's properties on the bus and signals when they change. The constructor
 * exports the object with this instance as callback data, and panels then read its fields through
 * StatusNotifierItemCalls::property. The setters store a new value first and emit afterwards, so a
 * panel that reads back on a signal gets the new state. The label feeds several properties at
 * once, which is why one change to it sends three signals.
 */
#include "platform/x11/tray/status_notifier_item.h"

#include <cstring>
#include <utility>

#include "platform/x11/tray/dbus_interface.h"

namespace x11 {

namespace {

constexpr char itemInterface[] = "org.kde.StatusNotifierItem";

// The interface as introspection data. The property names here have to match those compared in
// StatusNotifierItemCalls::property, since a name without a branch there would be answered with
// the label.
constexpr char itemXml[] =
    "<node><interface name='org.kde.StatusNotifierItem'>"
    "<property name='Category' type='s' access='read'/>"
    "<property name='Id' type='s' access='read'/>"
    "<property name='Title' type='s' access='read'/>"
    "<property name='Status' type='s' access='read'/>"
    "<property name='IconPixmap' type='a(iiay)' access='read'/>"
    "<property name='ToolTip' type='(sa(iiay)ss)' access='read'/>"
    "<property name='ItemIsMenu' type='b' access='read'/>"
    "<property name='Menu' type='o' access='read'/>"
    "<property name='XAyatanaLabel' type='s' access='read'/>"
    "<property name='XAyatanaLabelGuide' type='s' access='read'/>"
    "<method name='Activate'><arg name='x' type='i' direction='in'/>"
    "<arg name='y' type='i' direction='in'/></method>"
    "<method name='SecondaryActivate'><arg name='x' type='i' direction='in'/>"
    "<arg name='y' type='i' direction='in'/></method>"
    "<method name='ContextMenu'><arg name='x' type='i' direction='in'/>"
    "<arg name='y' type='i' direction='in'/></method>"
    "<method name='Scroll'><arg name='delta' type='i' direction='in'/>"
    "<arg name='orientation' type='s' direction='in'/></method>"
    "<signal name='NewTitle'/>"
    "<signal name='NewIcon'/>"
    "<signal name='NewToolTip'/>"
    "<signal name='XAyatanaNewLabel'><arg name='label' type='s'/>"
    "<arg name='guide' type='s'/></signal>"
    "</interface></node>";

// Packs the pixmaps as an array of width, height and bytes. The builder is given its full type, so
// an empty vector still yields a valid empty array, which the tool tip relies on. The bytes are
// copied into the variant, so it does not depend on the pixmaps afterwards.
GVariant* pixmapsVariant(const std::vector<IconPixmap>& pixmaps) {
    GVariantBuilder list;
    g_variant_builder_init(&list, G_VARIANT_TYPE("a(iiay)"));
    for (const auto& pixmap : pixmaps) {
        g_variant_builder_add(&list, "(ii@ay)", pixmap.width, pixmap.height,
                              g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, pixmap.argb.data(),
                                                        pixmap.argb.size(), 1));
    }
    return g_variant_builder_end(&list);
}

}  // namespace

// The callbacks GDBus invokes for the exported object, kept in a friend struct so that they can
// read the item's private fields.
struct StatusNotifierItemCalls {
    // The item is a menu (ItemIsMenu): panels open it themselves, and the rest of what a
    // click may ask has nothing to do.
    static void call(GDBusConnection*, const char*, const char*, const char*, const char*,
                     GVariant*, GDBusMethodInvocation* invocation, gpointer) {
        // Every declared method has no out arguments, so a null value, sent as an empty tuple, is
        // a complete reply to each. Answering at all matters: the invocation is consumed here and
        // the caller does not wait for a timeout.
        g_dbus_method_invocation_return_value(invocation, nullptr);
    }

    static GVariant* property(GDBusConnection*, const char*, const char*, const char*,
                              const char* name, GError**, gpointer data) {
        // The pointer registered in the constructor; it is valid because the destructor
        // unregisters the object.
        const auto& item = *static_cast<const StatusNotifierItem*>(data);
        auto is = [name](const char* wanted) { return std::strcmp(name, wanted) == 0; };
        if (is("Category")) return g_variant_new_string("ApplicationStatus");
        if (is("Id")) return g_variant_new_string(item.id_.c_str());
        if (is("Title")) return g_variant_new_string(item.title().c_str());
        if (is("Status")) return g_variant_new_string("Active");
        if (is("IconPixmap")) return pixmapsVariant(item.pixmaps_);
        if (is("ToolTip"))
            return g_variant_new("(s@a(iiay)ss)", "", pixmapsVariant({}), item.title().c_str(), "");
        if (is("ItemIsMenu")) return g_variant_new_boolean(TRUE);
        if (is("Menu")) return g_variant_new_object_path(item.menuPath_.c_str());
        // XAyatanaLabel, and XAyatanaLabelGuide: the width to keep is the label's own.
        return g_variant_new_string(item.label_.c_str());
    }
};

StatusNotifierItem::StatusNotifierItem(GDBusConnection* bus, std::string id,
                                       std::string applicationTitle, std::string menuPath)
    : bus_(bus),
      id_(std::move(id)),
      applicationTitle_(std::move(applicationTitle)),
      menuPath_(std::move(menuPath)) {
    static const GDBusInterfaceVTable calls = {
        StatusNotifierItemCalls::call, StatusNotifierItemCalls::property, nullptr, {}};
    // The bus keeps the address of this instance, so the item must stay where it is; its copy
    // operations are deleted, which rules out moves too.
    registration_ = exportObject(bus_, objectPath, interfaceInfo(itemXml), calls, this);
}

StatusNotifierItem::~StatusNotifierItem() {
    g_dbus_connection_unregister_object(bus_, registration_);
}

void StatusNotifierItem::setLabel(const std::string& label) {
    // An unchanged label sends nothing, so callers may set it as often as they like.
    if (label == label_) return;
    label_ = label;
    // The label is passed twice because it serves as its own width guide.
    emit("XAyatanaNewLabel", g_variant_new("(ss)", label_.c_str(), label_.c_str()));
    // title() is derived from the label, so Title and ToolTip have changed with it, also when the
    // label becomes empty and the application's title returns.
    emit("NewTitle");
    emit("NewToolTip");
}

void StatusNotifierItem::setIcon(std::vector<IconPixmap> pixmaps) {
    if (pixmaps == pixmaps_) return;
    pixmaps_ = std::move(pixmaps);
    emit("NewIcon");
}

std::string StatusNotifierItem::title() const {
    return label_.empty() ? applicationTitle_ : label_;
}

// The null destination broadcasts the signal to whoever listens. Floating arguments are consumed
// by the call, and null stands for a signal without any.
void StatusNotifierItem::emit(const char* signal, GVariant* arguments) {
    g_dbus_connection_emit_signal(bus_, nullptr, objectPath, itemInterface, signal, arguments,
                                  nullptr);
}

}  // namespace x11
