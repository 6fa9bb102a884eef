/*
 * Helpers for serving GDBus objects: interface descriptions parsed from XML and cached,
 * registration that turns a GError into an exception, and array variants copied into vectors.
 */
#include "platform/x11/tray/dbus_interface.h"

#include <map>
#include <stdexcept>

namespace x11 {

GDBusInterfaceInfo* interfaceInfo(const char* xml) {
    static std::map<const char*, GDBusNodeInfo*> parsed;
    // The key is the pointer, not the text, so a caller must pass the same array each time to get
    // the cached description.
    auto& node = parsed[xml];
    if (!node) node = g_dbus_node_info_new_for_xml(xml, nullptr);
    return node->interfaces[0];
}

guint exportObject(GDBusConnection* bus, const char* path, GDBusInterfaceInfo* interface,
                   const GDBusInterfaceVTable& calls, void* object) {
    GError* error = nullptr;
    guint id =
        g_dbus_connection_register_object(bus, path, interface, &calls, object, nullptr, &error);
    if (id == 0) {
        // Copied before the error that owns it is freed.
        std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error("cannot export " + std::string(path) + ": " + message);
    }
    return id;
}

std::vector<std::string> stringsOf(GVariant* array) {
    std::vector<std::string> strings;
    GVariantIter iter;
    g_variant_iter_init(&iter, array);
    // With &s the text still belongs to the array, so each string is copied and none is freed
    // here.
    const char* text = nullptr;
    while (g_variant_iter_next(&iter, "&s", &text)) strings.emplace_back(text);
    return strings;
}

std::vector<std::int32_t> integersOf(GVariant* array) {
    std::vector<std::int32_t> integers;
    GVariantIter iter;
    g_variant_iter_init(&iter, array);
    std::int32_t value = 0;
    while (g_variant_iter_next(&iter, "i", &value)) integers.push_back(value);
    return integers;
}

}  // namespace x11
