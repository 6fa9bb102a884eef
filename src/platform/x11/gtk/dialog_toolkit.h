#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/drawing.h"
#include "platform/x11/gtk/gtk_functions.h"
#include "platform/x11/gtk/gtk_loader.h"
#include "platform/x11/gtk/modal_runs.h"

namespace x11 {

// Draws an image into a new bitmap at that many pixels to the point: the host's drawing
// (Drawing::rasterise), which this library does not link. Null: nothing is shown.
using Rasteriser =
    std::function<std::unique_ptr<platform::Bitmap>(const platform::Image&, double pixelsPerPoint)>;
// One line for the program's log.
using DialogLog = std::function<void(const std::string&)>;

// What every dialog and panel shares: GTK, started on first use, the modal runs, and the
// host's drawing and log.
struct DialogToolkit {
    GtkLoader loader;
    ModalRuns runs;
    Rasteriser rasterise;
    DialogLog log;

    // GTK ready to show `what`; null when it cannot be, after saying why in the log.
    const GtkFunctions* start(const std::string& what) {
        std::string failure;
        const GtkFunctions* gtk = loader.start(failure);
        if (!gtk) log("Cannot show " + what + ": " + failure);
        return gtk;
    }
};

}  // namespace x11
