/*
 * Pairs std::unique_ptr with the matching C release function for each kind of handle, so that it
 * is given up on every return path.
 */
#pragma once

#include <cairo.h>
#include <glib-object.h>
#include <pango/pango.h>

#include <memory>

namespace linuxhost::draw {

// Owning pointers for the C libraries' reference-counted objects.
struct GObjectRelease {
    // Gives up one reference, so the object lives on while others hold it.
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

struct CairoSurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceRelease>;

struct CairoRelease {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};
using CairoPtr = std::unique_ptr<cairo_t, CairoRelease>;

// A font description is not reference-counted: it has one owner and is freed outright.
struct FontDescriptionRelease {
    void operator()(PangoFontDescription* description) const {
        pango_font_description_free(description);
    }
};
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, FontDescriptionRelease>;

}  // namespace linuxhost::draw
