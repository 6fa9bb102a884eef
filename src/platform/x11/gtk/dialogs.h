#pragma once

#include <memory>
#include <string>

#include "platform/ui.h"
#include "platform/x11/gtk/dialog_toolkit.h"

namespace x11 {

// The X11 host's dialogs, for its UI: alerts, panels and their text fields, and modal runs,
// shown with GTK 3, which is loaded only when the first dialog opens. Without GTK or a display
// a dialog is answered as aborted and the log says why; a later dialog tries again. Main thread
// only, inside the program's GLib main loop.
class Dialogs {
public:
    Dialogs(Rasteriser rasterise, DialogLog log, std::string gtkLibrary = "libgtk-3.so.0");

    std::shared_ptr<platform::Window> makeWindow(const platform::Rect& contentRect,
                                                 const platform::WindowSettings& settings);
    // Needs no GTK: the field holds its text until a panel shows it.
    std::shared_ptr<platform::TextField> makeTextField();

    platform::AlertResponse runAlert(const platform::Alert& alert);
    // A window made here; any other is answered with an abort.
    int runModal(platform::Window& panel);
    // Each ends the innermost modal run, alert or panel; nothing when none runs.
    void stopModal();
    void abortModal();

private:
    std::shared_ptr<DialogToolkit> toolkit_;
};

}  // namespace x11
