#include "platform/x11/gtk/gtk_alert.h"

#include <glib-object.h>

#include <optional>
#include <string>
#include <vector>

namespace x11 {
namespace {

struct AlertState {
    const GtkFunctions& gtk;
    ModalRuns::Run& run;
    int buttonCount;
    std::optional<int> cancelIndex;
    bool suppressed = false;
};

void onResponse(GtkWidget*, int response, gpointer data) {
    auto& state = *static_cast<AlertState*>(data);
    if (response >= 0 && response < state.buttonCount) {
        state.run.end(platform::kAlertFirstButtonReturn + response);
    } else if (response == gtk_constants::responseDeleteEvent && state.cancelIndex) {
        state.run.end(platform::kAlertFirstButtonReturn + *state.cancelIndex);
    } else {
        state.run.end(platform::kModalResponseAbort);
    }
}

// The dialog's own Escape binding would close it whatever its buttons say.
gboolean onKeyPress(GtkWidget* dialog, GdkEvent* event, gpointer data) {
    auto& state = *static_cast<AlertState*>(data);
    unsigned key = 0;
    if (!state.gtk.gdk_event_get_keyval(event, &key) || key != gtk_constants::keyEscape)
        return FALSE;
    if (state.cancelIndex) state.gtk.gtk_dialog_response(dialog, *state.cancelIndex);
    return TRUE;
}

// The dialog answers a close with its response signal; kept from being destroyed, so that it
// goes only when the run is over.
gboolean onDelete(GtkWidget*, GdkEvent*, gpointer) {
    return TRUE;
}

void onToggled(GtkWidget* checkbox, gpointer data) {
    auto& state = *static_cast<AlertState*>(data);
    state.suppressed = state.gtk.gtk_toggle_button_get_active(checkbox) != 0;
}

template <typename Handler>
void connect(GtkWidget* widget, const char* signal, Handler handler, AlertState& state) {
    g_signal_connect_data(widget, signal, reinterpret_cast<GCallback>(handler), &state, nullptr,
                          GConnectFlags(0));
}

}  // namespace

platform::AlertResponse runGtkAlert(const GtkFunctions& gtk, ModalRuns& runs,
                                    const platform::Alert& alert) {
    auto buttons = alert.buttons.empty() ? std::vector<std::string>{"OK"} : alert.buttons;
    ModalRuns::Run run(runs);
    AlertState state{gtk, run, static_cast<int>(buttons.size()), std::nullopt};

    GtkWidget* dialog =
        gtk.gtk_message_dialog_new(nullptr, gtk_constants::dialogModal, gtk_constants::messageOther,
                                   gtk_constants::buttonsNone, "%s", alert.message.c_str());
    if (!alert.informativeText.empty())
        gtk.gtk_message_dialog_format_secondary_text(dialog, "%s", alert.informativeText.c_str());
    // The window manager lists the alert by its title: its message says what it is.
    gtk.gtk_window_set_title(dialog, alert.message.c_str());
    gtk.gtk_window_set_position(dialog, gtk_constants::windowPositionCentre);
    gtk.gtk_window_set_keep_above(dialog, TRUE);

    if (alert.suppressionTitle) {
        GtkWidget* checkbox = gtk.gtk_check_button_new_with_label(alert.suppressionTitle->c_str());
        connect(checkbox, "toggled", onToggled, state);
        gtk.gtk_container_add(gtk.gtk_message_dialog_get_message_area(dialog), checkbox);
    }
    // Added from the last, so the first stands at the right as on a Mac (and as GNOME places
    // the button that goes ahead). Labels are taken as they are, with no mnemonics.
    GtkWidget* defaultButton = nullptr;
    for (int index = state.buttonCount - 1; index >= 0; --index) {
        auto& title = buttons[static_cast<std::size_t>(index)];
        GtkWidget* button = gtk.gtk_button_new_with_label(title.c_str());
        gtk.gtk_dialog_add_action_widget(dialog, button, index);
        gtk.gtk_widget_set_can_default(button, TRUE);
        if (title == "Cancel" && !state.cancelIndex) state.cancelIndex = index;
        if (index == 0) defaultButton = button;
    }
    gtk.gtk_dialog_set_default_response(dialog, 0);

    connect(dialog, "response", onResponse, state);
    connect(dialog, "key-press-event", onKeyPress, state);
    connect(dialog, "delete-event", onDelete, state);
    gtk.gtk_widget_show_all(dialog);
    // Return presses the focused button: the default one, until the user moves the focus.
    gtk.gtk_widget_grab_focus(defaultButton);
    gtk.gtk_window_present(dialog);

    platform::AlertResponse response;
    response.button = run.wait();
    response.suppressed = state.suppressed;
    gtk.gtk_widget_destroy(dialog);
    return response;
}

}  // namespace x11
