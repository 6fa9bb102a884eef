/*
 * Converts the menu tree and its property maps into GVariants. layoutVariant recurses through the
 * nodes and calls propertiesVariant for each, which filters by name and hands every kept value to
 * propertyVariant. Each floating result is taken over by the container it is added to, so no step
 * here unreferences anything.
 */
#include "platform/x11/tray/menu_variants.h"

#include <algorithm>
#include <cstdint>

namespace x11 {

namespace {

// One overload for each alternative of MenuPropertyValue; std::visit does not compile if one is
// missing.
struct ToVariant {
    GVariant* operator()(bool flag) const { return g_variant_new_boolean(flag); }
    GVariant* operator()(std::int32_t number) const { return g_variant_new_int32(number); }
    GVariant* operator()(const std::string& text) const {
        return g_variant_new_string(text.c_str());
    }
    GVariant* operator()(const std::vector<std::vector<std::string>>& keys) const {
        GVariantBuilder sequence;
        // The full type is given up front so that an empty list still makes a valid array.
        g_variant_builder_init(&sequence, G_VARIANT_TYPE("aas"));
        for (const auto& chord : keys) {
            g_variant_builder_open(&sequence, G_VARIANT_TYPE("as"));
            for (const auto& key : chord) g_variant_builder_add(&sequence, "s", key.c_str());
            g_variant_builder_close(&sequence);
        }
        return g_variant_builder_end(&sequence);
    }
    GVariant* operator()(const std::vector<std::uint8_t>& bytes) const {
        return g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, bytes.data(), bytes.size(), 1);
    }
};

bool wanted(const std::string& name, const std::vector<std::string>& names) {
    return names.empty() || std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

GVariant* propertyVariant(const MenuPropertyValue& value) {
    return std::visit(ToVariant{}, value);
}

GVariant* propertiesVariant(const MenuProperties& properties,
                            const std::vector<std::string>& names) {
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE("a{sv}"));
    for (const auto& [name, value] : properties) {
        if (wanted(name, names))
            g_variant_builder_add(&builder, "{sv}", name.c_str(), propertyVariant(value));
    }
    return g_variant_builder_end(&builder);
}

GVariant* layoutVariant(const MenuNode& node, int depth, const std::vector<std::string>& names) {
    GVariantBuilder children;
    g_variant_builder_init(&children, G_VARIANT_TYPE("av"));
    if (depth != 0) {
        // A negative depth is passed on unchanged and never reaches 0. With depth 1 the children
        // are sent with 0, so their own child arrays are empty.
        for (const auto& child : node.children)
            g_variant_builder_add(&children, "v",
                                  layoutVariant(child, depth < 0 ? depth : depth - 1, names));
    }
    // The "@" takes the finished property dictionary as it is, while the plain "av" takes the
    // builder and ends it.
    return g_variant_new("(i@a{sv}av)", node.id, propertiesVariant(node.properties, names),
                         &children);
}

}  // namespace x11
