/*
 * Hands out GTK-backed windows and text fields and runs alerts and panels modally. Panels and
 * alerts share one toolkit, and so one set of modal runs, which lets a stop or abort reach
 * whichever of them is innermost.
 */
#include "platform/x11/gtk/dialogs.h"

#include <utility>

#include "platform/x11/gtk/gtk_alert.h"
#include "platform/x11/gtk/gtk_panel.h"
#include "platform/x11/gtk/gtk_text_field.h"

namespace x11 {

Dialogs::Dialogs(Rasteriser rasterise, DialogLog log, std::string gtkLibrary)
    : toolkit_(std::make_shared<DialogToolkit>(DialogToolkit{
          GtkLoader(std::move(gtkLibrary)), {}, std::move(rasterise), std::move(log)})) {}

std::shared_ptr<platform::Window> Dialogs::makeWindow(const platform::Rect& contentRect,
                                                      const platform::WindowSettings& settings) {
    // The panel shares ownership of the toolkit, so GTK's function table and the modal runs
    // outlive this object if the panel does.
    return std::make_shared<GtkPanel>(toolkit_, contentRect, settings);
}

std::shared_ptr<platform::TextField> Dialogs::makeTextField() {
    return std::make_shared<GtkTextField>();
}

platform::AlertResponse Dialogs::runAlert(const platform::Alert& alert) {
    const GtkFunctions* gtk = toolkit_->start("the alert \"" + alert.message + "\"");
    if (!gtk) return {};
    return runGtkAlert(*gtk, toolkit_->runs, alert);
}

int Dialogs::runModal(platform::Window& panel) {
    // The cast yields null for a window of another class.
    auto* shown = dynamic_cast<GtkPanel*>(&panel);
    return shown ? shown->runModal() : platform::kModalResponseAbort;
}

void Dialogs::stopModal() {
    toolkit_->runs.endInnermost(platform::kModalResponseStop);
}

void Dialogs::abortModal() {
    toolkit_->runs.endInnermost(platform::kModalResponseAbort);
}

}  // namespace x11
