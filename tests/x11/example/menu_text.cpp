/*
 * Turns a tray menu read over the bus into plain text, and a dot icon into its colour. menuText
 * starts appendItems at depth zero, which walks the children in order, calls itself for the
 * submenus to be opened and adds to one shared string. For an item with an icon, iconData takes
 * out the PNG bytes and dotColour has cairo decode them through readPng.
 */
#include "menu_text.h"

#include <cairo.h>
#include <glib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace x11example {

// "_Save__as" becomes "Save_as". A single underscore at the very end is dropped too.
std::string shownLabel(std::string_view label) {
    std::string shown;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] != '_') {
            shown += label[i];
        } else if (i + 1 < label.size() && label[i + 1] == '_') {
            shown += '_';
            ++i;
        }
    }
    return shown;
}

namespace {

// Borrows the bytes, which must outlive the decoding; read is how many cairo has taken so far.
struct PngBytes {
    std::string_view bytes;
    std::size_t read = 0;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto& source = *static_cast<PngBytes*>(closure);
    // Cairo needs exactly the length it asks for, so a short rest is an error. As read never
    // passes the size, the subtraction cannot wrap.
    if (source.bytes.size() - source.read < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, source.bytes.data() + source.read, length);
    source.read += length;
    return CAIRO_STATUS_SUCCESS;
}

// A channel of a premultiplied pixel back to its own value.
unsigned unpremultiplied(std::uint32_t pixel, int shift, unsigned alpha) {
    // Half of alpha is added to round to the nearest: a stored 64 at alpha 128 gives (16320 + 64)
    // / 128 = 128. Alpha must not be zero.
    return (((pixel >> shift) & 0xff) * 255 + alpha / 2) / alpha;
}

std::optional<std::string> iconData(const x11test::MenuItem& item) {
    auto found = item.properties.find("icon-data");
    if (found == item.properties.end() ||
        !g_variant_is_of_type(found->second.get(), G_VARIANT_TYPE_BYTESTRING))
        return std::nullopt;
    gsize size = 0;
    auto* bytes = static_cast<const char*>(
        g_variant_get_fixed_array(found->second.get(), &size, sizeof(char)));
    // Copied with its length, since PNG data contains zero bytes.
    return std::string(bytes, size);
}

void appendItems(const x11test::MenuItem& parent, int depth, int levels, std::string& text) {
    for (const auto& item : parent.children) {
        // A property that is absent counts as its default: visible, enabled, and of the standard
        // type.
        if (!item.flag("visible").value_or(true)) continue;
        std::string line(static_cast<std::size_t>(depth) * 2, ' ');
        if (item.text("type").value_or("standard") == "separator") {
            text += line + "--------\n";
            continue;
        }
        bool toggles = !item.text("toggle-type").value_or("").empty();
        line += toggles && item.number("toggle-state") == 1 ? "✓ " : "  ";
        if (auto png = iconData(item))
            if (auto colour = dotColour(*png)) line += "● " + *colour + " ";
        line += shownLabel(item.text("label").value_or(""));
        if (!item.flag("enabled").value_or(true)) line += "  (disabled)";
        // With levels at 0 no submenu opens; with 1 only those of the top items do, as their depth
        // is 0.
        bool opens = !item.children.empty() && depth < levels;
        if (!item.children.empty() && !opens) line += "  ▸";
        text += line + "\n";
        if (opens) appendItems(item, depth + 1, levels, text);
    }
}

}  // namespace

std::optional<std::string> dotColour(std::string_view png) {
    PngBytes source{png};
    // Cairo returns a surface even on failure, with the error in its status, so it is checked
    // below and destroyed either way.
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(readPng, &source);
    std::optional<std::string> colour;
    auto format = cairo_image_surface_get_format(image);
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS &&
        (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24)) {
        cairo_surface_flush(image);
        int width = cairo_image_surface_get_width(image);
        int height = cairo_image_surface_get_height(image);
        // The stride is the length of a row in bytes and can be more than four times the width.
        const unsigned char* row = cairo_image_surface_get_data(image) +
                                   (height / 2) * cairo_image_surface_get_stride(image);
        std::uint32_t pixel;
        // Cairo stores a pixel as a 32-bit number in the machine's own byte order, so the shifts
        // below hold on any machine.
        std::memcpy(&pixel, row + (width / 2) * 4, sizeof pixel);
        // An opaque PNG comes without alpha, whose byte is then undefined.
        unsigned alpha = format == CAIRO_FORMAT_RGB24 ? 255 : pixel >> 24;
        // A fully transparent pixel has no colour to recover, and dividing by its alpha would
        // fail.
        if (alpha != 0) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "#%02x%02x%02x", unpremultiplied(pixel, 16, alpha),
                          unpremultiplied(pixel, 8, alpha), unpremultiplied(pixel, 0, alpha));
            colour = hex;
        }
    }
    cairo_surface_destroy(image);
    return colour;
}

std::string menuText(const x11test::MenuItem& root, int levels) {
    std::string text;
    appendItems(root, 0, levels, text);
    return text;
}

}  // namespace x11example
