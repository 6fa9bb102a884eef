#pragma once

#include "platform/ui.h"
#include "platform/x11/gtk/gtk_functions.h"
#include "platform/x11/gtk/modal_runs.h"

namespace x11 {

// Shows the alert as a GTK message dialog and waits in a modal run until it is answered, or
// until the program ends the run (an abort).
//
// The buttons keep a Mac's order and keys: the first is the default, rightmost, and Return
// presses it; Escape presses a button titled "Cancel", as AppKit gives Escape to that button,
// and does nothing in an alert without one. Closing the window through the window manager, which
// a Mac alert does not offer, counts as Cancel, or as an abort when there is no Cancel button.
platform::AlertResponse runGtkAlert(const GtkFunctions& gtk, ModalRuns& runs,
                                    const platform::Alert& alert);

}  // namespace x11
