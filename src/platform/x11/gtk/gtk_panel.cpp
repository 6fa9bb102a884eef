/*
 * Shows a platform window as a GTK toplevel that is built only when the panel is first shown or
 * run. Until then a new frame or opacity is just stored for build() to read; later it is stored
 * and passed on to GTK as well. New content throws the widgets away, and they are built afresh at
 * once only if the panel was visible. A modal run lives on runModal()'s stack, and closing the
 * window hides the panel and ends that run as aborted.
 */
#include "platform/x11/gtk/gtk_panel.h"

#include <glib-object.h>

#include <cmath>
#include <utility>

namespace x11 {
namespace {

// GTK takes whole units; halves round away from zero, so 299.5 becomes 300.
int points(double value) {
    return static_cast<int>(std::lround(value));
}

gboolean onDelete(GtkWidget*, GdkEvent*, gpointer data) {
    static_cast<GtkPanel*>(data)->closedByUser();
    // Hidden rather than destroyed: the program may show the panel again.
    return TRUE;
}

gboolean onKeyPress(GtkWidget*, GdkEvent* event, gpointer data) {
    auto& widgets = *static_cast<PanelWidgets*>(data);
    unsigned key = 0;
    // Returning FALSE lets GTK go on handling the key, so typing and Return still work.
    if (!widgets.escapeButton() || !widgets.gtkFunctions().gdk_event_get_keyval(event, &key) ||
        key != gtk_constants::keyEscape)
        return FALSE;
    widgets.gtkFunctions().gtk_button_clicked(widgets.escapeButton());
    return TRUE;
}

}  // namespace

GtkPanel::GtkPanel(std::shared_ptr<DialogToolkit> toolkit, const platform::Rect& contentRect,
                   const platform::WindowSettings& settings)
    : toolkit_(std::move(toolkit)),
      settings_(settings),
      frame_(contentRect),
      collectionBehaviour_(settings.collectionBehavior) {}

GtkPanel::~GtkPanel() {
    discardWidgets();
}

// Zero until the window is built and GTK has given it an X window.
std::int64_t GtkPanel::windowNumber() const {
    GdkWindow* shown = window_ ? gtk_->gtk_widget_get_window(window_) : nullptr;
    return shown ? static_cast<std::int64_t>(gtk_->gdk_x11_window_get_xid(shown)) : 0;
}

void GtkPanel::setFrame(const platform::Rect& frame, bool) {
    frame_ = frame;
    if (!window_) return;
    // A window that is not resizable takes its size from what its content requests, so the request
    // has to change along with the window.
    gtk_->gtk_widget_set_size_request(fixed_, points(frame.width), points(frame.height));
    gtk_->gtk_window_resize(window_, points(frame.width), points(frame.height));
}

void GtkPanel::orderFrontRegardless() {
    if (show()) gtk_->gtk_window_present(window_);
}

void GtkPanel::orderOut() {
    visible_ = false;
    if (window_) gtk_->gtk_widget_hide(window_);
}

void GtkPanel::setAlpha(double alpha) {
    alpha_ = alpha;
    if (window_) gtk_->gtk_widget_set_opacity(window_, alpha);
}

void GtkPanel::setContentView(std::shared_ptr<platform::View> view) {
    content_ = std::move(view);
    if (!window_) return;
    // Read before the flag is cleared below, as it decides whether the new content is shown at
    // once.
    bool wasVisible = visible_;
    discardWidgets();
    visible_ = false;
    if (wasVisible) orderFrontRegardless();
}

int GtkPanel::runModal() {
    if (!show()) return platform::kModalResponseAbort;
    gtk_->gtk_window_set_modal(window_, TRUE);
    focusInitialFirstResponder();
    gtk_->gtk_window_present(window_);
    ModalRuns::Run run(toolkit_->runs);
    modalRun_ = &run;
    int response = run.wait();
    // Cleared before the run goes out of scope, or a later close would end a run that no longer
    // exists.
    modalRun_ = nullptr;
    // The wait handles events, and code run from them may have replaced the content and so
    // discarded the window.
    if (window_) gtk_->gtk_window_set_modal(window_, FALSE);
    return response;
}

void GtkPanel::closedByUser() {
    orderOut();
    if (modalRun_) modalRun_->end(platform::kModalResponseAbort);
}

bool GtkPanel::show() {
    if (!window_) {
        const GtkFunctions* gtk = toolkit_->start("a window");
        if (!gtk) return false;
        build(*gtk);
        gtk_->gtk_widget_show_all(window_);
        focusInitialFirstResponder();
    } else if (!visible_) {
        // Hiding affected the toplevel alone, so its children need no showing again.
        gtk_->gtk_widget_show(window_);
    }
    visible_ = true;
    return true;
}

void GtkPanel::build(const GtkFunctions& gtk) {
    gtk_ = &gtk;
    window_ = gtk.gtk_window_new(gtk_constants::windowToplevel);
    fixed_ = gtk.gtk_fixed_new();
    gtk.gtk_widget_set_size_request(fixed_, points(frame_.width), points(frame_.height));
    gtk.gtk_container_add(window_, fixed_);
    gtk.gtk_window_set_resizable(window_, FALSE);
    gtk.gtk_window_set_keep_above(window_, TRUE);
    if (centred_) gtk.gtk_window_set_position(window_, gtk_constants::windowPositionCentre);
    if (alpha_ < 1) gtk.gtk_widget_set_opacity(window_, alpha_);

    widgets_ = std::make_shared<PanelWidgets>(gtk, toolkit_->rasterise,
                                              gtk.gtk_widget_get_scale_factor(window_));
    if (content_) widgets_->build(fixed_, *content_);
    // The window manager lists the panel by its title; the panel's first line says what it is.
    gtk.gtk_window_set_title(window_, widgets_->firstLabelText().c_str());
    if (widgets_->defaultButton()) gtk.gtk_window_set_default(window_, widgets_->defaultButton());

    g_signal_connect_data(window_, "delete-event", G_CALLBACK(onDelete), this, nullptr,
                          GConnectFlags(0));
    // The handler gets a bare pointer that does not keep the widgets alive; discardWidgets()
    // destroys the window first and releases them after.
    g_signal_connect_data(window_, "key-press-event", G_CALLBACK(onKeyPress), widgets_.get(),
                          nullptr, GConnectFlags(0));
}

void GtkPanel::discardWidgets() {
    if (!window_) return;
    // Done while the GTK widgets still exist, since destroying the window destroys its children
    // too.
    widgets_->detachFields();
    gtk_->gtk_widget_destroy(window_);
    window_ = fixed_ = nullptr;
    widgets_.reset();
}

void GtkPanel::focusInitialFirstResponder() {
    GtkWidget* focus = widgets_ ? widgets_->widgetFor(initialFirstResponder_.get()) : nullptr;
    if (focus) gtk_->gtk_widget_grab_focus(focus);
}

}  // namespace x11
