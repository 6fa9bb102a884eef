/*
 * Describes the part of GTK 3, GDK and cairo that the dialogs call, as opaque types, constants and
 * one macro list of functions. The list is expanded twice: here into a table of function pointers,
 * and in the loader into one symbol lookup per entry, so a new function needs just one new line.
 * The loader refuses GTK altogether when a single name is missing, so each entry is also a
 * requirement on the installed library. Nothing checks a signature against the real one: a wrong
 * parameter or result type compiles, and then breaks the call at run time.
 */
#pragma once

#include <cstdint>

// GTK 3 is loaded at run time (gtk_loader.h), never linked, and no GTK headers are needed to
// build: the few types and constants used here are declared from GTK 3's reference. Every
// widget class is handled through the widget pointer, as C's casts between them change nothing.
namespace x11 {

// These types stay incomplete: the code passes their pointers along and can neither create, copy
// nor look inside one. They belong to namespace x11, so they are not the same types as those in
// GTK's own headers, and the two do not convert to each other.
struct GtkWidget;
struct GdkEvent;
struct GdkWindow;
struct GtkTooltip;
// Reference counted by cairo. A GTK image made from a surface takes a reference of its own, so
// whoever created the surface still has to release theirs with cairo_surface_destroy.
struct cairo_surface_t;

namespace gtk_constants {
// An ordinary window that the window manager decorates and lists, unlike a popup.
inline constexpr int windowToplevel = 0;        // GTK_WINDOW_TOPLEVEL
inline constexpr int windowPositionCentre = 1;  // GTK_WIN_POS_CENTER
// One bit of a flags argument, not a plain enumerated choice, so other dialog flags would be
// combined with it by a bitwise or.
inline constexpr int dialogModal = 1;           // GTK_DIALOG_MODAL
inline constexpr int messageOther = 4;          // GTK_MESSAGE_OTHER: no icon of its own
// The alert adds its buttons itself, so that each one's response number is its index in the
// alert's list; a stock button would bring a response number of GTK's own.
inline constexpr int buttonsNone = 0;           // GTK_BUTTONS_NONE
// GTK's own responses are negative, while the alert numbers its buttons from 0. In an alert with
// two buttons, 0 and 1 are presses and -4 is a close, so the two kinds cannot be confused.
inline constexpr int responseDeleteEvent = -4;  // GTK_RESPONSE_DELETE_EVENT
// Lines up the lines of a label with each other only; where the text stands within the label's
// width is set by gtk_label_set_xalign.
inline constexpr int justifyCentre = 2;         // GTK_JUSTIFY_CENTER
inline constexpr unsigned keyEscape = 0xff1b;   // GDK_KEY_Escape
// surfaceFromBitmap writes four bytes a pixel, premultiplied, to match this format; another format
// here needs another pixel layout there.
inline constexpr int cairoFormatArgb32 = 0;     // CAIRO_FORMAT_ARGB32
}  // namespace gtk_constants

// Each function GTK, GDK and cairo give this program: its name as a member, its C signature.
#define KORVEL_GTK_FUNCTIONS(F)                                                          \
    F(gdk_set_allowed_backends, void, (const char*))                                     \
    F(gtk_init_check, int, (int*, char***))                                              \
    F(gtk_window_new, GtkWidget*, (int))                                                 \
    F(gtk_window_set_title, void, (GtkWidget*, const char*))                             \
    F(gtk_window_set_position, void, (GtkWidget*, int))                                  \
    F(gtk_window_set_resizable, void, (GtkWidget*, int))                                 \
    F(gtk_window_set_modal, void, (GtkWidget*, int))                                     \
    F(gtk_window_set_keep_above, void, (GtkWidget*, int))                                \
    F(gtk_window_set_default, void, (GtkWidget*, GtkWidget*))                            \
    F(gtk_window_present, void, (GtkWidget*))                                            \
    F(gtk_window_resize, void, (GtkWidget*, int, int))                                   \
    F(gtk_message_dialog_new, GtkWidget*, (GtkWidget*, int, int, int, const char*, ...)) \
    F(gtk_message_dialog_format_secondary_text, void, (GtkWidget*, const char*, ...))    \
    F(gtk_message_dialog_get_message_area, GtkWidget*, (GtkWidget*))                     \
    F(gtk_dialog_add_action_widget, void, (GtkWidget*, GtkWidget*, int))                 \
    F(gtk_dialog_set_default_response, void, (GtkWidget*, int))                          \
    F(gtk_dialog_response, void, (GtkWidget*, int))                                      \
    F(gtk_container_add, void, (GtkWidget*, GtkWidget*))                                 \
    F(gtk_widget_show, void, (GtkWidget*))                                               \
    F(gtk_widget_show_all, void, (GtkWidget*))                                           \
    F(gtk_widget_hide, void, (GtkWidget*))                                               \
    F(gtk_widget_destroy, void, (GtkWidget*))                                            \
    F(gtk_widget_grab_focus, void, (GtkWidget*))                                         \
    F(gtk_widget_set_can_default, void, (GtkWidget*, int))                               \
    F(gtk_widget_set_size_request, void, (GtkWidget*, int, int))                         \
    F(gtk_widget_set_opacity, void, (GtkWidget*, double))                                \
    F(gtk_widget_set_has_tooltip, void, (GtkWidget*, int))                               \
    F(gtk_widget_get_scale_factor, int, (GtkWidget*))                                    \
    F(gtk_widget_get_window, GdkWindow*, (GtkWidget*))                                   \
    F(gdk_x11_window_get_xid, unsigned long, (GdkWindow*))                               \
    F(gtk_fixed_new, GtkWidget*, ())                                                     \
    F(gtk_fixed_put, void, (GtkWidget*, GtkWidget*, int, int))                           \
    F(gtk_label_new, GtkWidget*, (const char*))                                          \
    F(gtk_label_set_markup, void, (GtkWidget*, const char*))                             \
    F(gtk_label_set_line_wrap, void, (GtkWidget*, int))                                  \
    F(gtk_label_set_justify, void, (GtkWidget*, int))                                    \
    F(gtk_label_set_xalign, void, (GtkWidget*, float))                                   \
    F(gtk_entry_new, GtkWidget*, ())                                                     \
    F(gtk_entry_get_text, const char*, (GtkWidget*))                                     \
    F(gtk_entry_set_text, void, (GtkWidget*, const char*))                               \
    F(gtk_entry_set_placeholder_text, void, (GtkWidget*, const char*))                   \
    F(gtk_entry_set_activates_default, void, (GtkWidget*, int))                          \
    F(gtk_button_new_with_label, GtkWidget*, (const char*))                              \
    F(gtk_button_clicked, void, (GtkWidget*))                                            \
    F(gtk_check_button_new_with_label, GtkWidget*, (const char*))                        \
    F(gtk_toggle_button_get_active, int, (GtkWidget*))                                   \
    F(gtk_event_box_new, GtkWidget*, ())                                                 \
    F(gtk_image_new_from_surface, GtkWidget*, (cairo_surface_t*))                        \
    F(gtk_image_set_from_surface, void, (GtkWidget*, cairo_surface_t*))                  \
    F(gtk_tooltip_set_text, void, (GtkTooltip*, const char*))                            \
    F(gdk_event_get_keyval, int, (const GdkEvent*, unsigned*))                           \
    F(gdk_event_get_coords, int, (const GdkEvent*, double*, double*))                    \
    F(cairo_image_surface_create, cairo_surface_t*, (int, int, int))                     \
    F(cairo_image_surface_get_data, unsigned char*, (cairo_surface_t*))                  \
    F(cairo_image_surface_get_stride, int, (cairo_surface_t*))                           \
    F(cairo_surface_flush, void, (cairo_surface_t*))                                     \
    F(cairo_surface_mark_dirty, void, (cairo_surface_t*))                                \
    F(cairo_surface_set_device_scale, void, (cairo_surface_t*, double, double))          \
    F(cairo_surface_destroy, void, (cairo_surface_t*))

// The table of loaded functions. Its pointers are null until the loader has looked them up, and
// GtkLoader::start hands the table out only when all of them were found, so callers use a member
// without testing it. The table lives inside the loader: a pointer or reference to it is valid
// only as long as that loader.
struct GtkFunctions {
// The entry for gtk_fixed_new becomes a member GtkWidget*(*gtk_fixed_new)() that starts as null.
// The parameter list keeps its own parentheses, which lets its commas, and the dots of a variadic
// function, pass through the macro as one argument.
#define KORVEL_GTK_MEMBER(name, result, parameters) result(*name) parameters = nullptr;
    KORVEL_GTK_FUNCTIONS(KORVEL_GTK_MEMBER)
#undef KORVEL_GTK_MEMBER
};

}  // namespace x11
