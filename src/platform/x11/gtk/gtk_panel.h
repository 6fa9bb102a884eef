#pragma once

#include <memory>

#include "platform/ui.h"
#include "platform/x11/gtk/dialog_toolkit.h"
#include "platform/x11/gtk/panel_widgets.h"

namespace x11 {

// A titled panel of the program's (the rename dialog) as a GTK window. Nothing of GTK is made
// until the panel is first shown, so the program may make and fill it before GTK is loaded;
// the window and its widgets are made then from the content view's tree, and made again if the
// content view changes. Alpha, level and collection behaviour are kept for the program to read:
// a dialog here is an ordinary window of the window manager's.
class GtkPanel : public platform::Window {
public:
    GtkPanel(std::shared_ptr<DialogToolkit> toolkit, const platform::Rect& contentRect,
             const platform::WindowSettings& settings);
    GtkPanel(const GtkPanel&) = delete;
    GtkPanel& operator=(const GtkPanel&) = delete;
    ~GtkPanel() override;

    // The X window's id once shown; 0 before.
    std::int64_t windowNumber() const override;
    std::int32_t level() const override { return settings_.level; }
    platform::Rect frame() const override { return frame_; }
    void setFrame(const platform::Rect& frame, bool display) override;
    bool isVisible() const override { return visible_; }
    void orderFrontRegardless() override;
    void orderOut() override;
    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override;
    // At once: dialogs here do not fade.
    void animateAlpha(double to, double) override { setAlpha(to); }
    std::uint64_t collectionBehavior() const override { return collectionBehaviour_; }
    void setCollectionBehavior(std::uint64_t behaviour) override {
        collectionBehaviour_ = behaviour;
    }
    void setContentView(std::shared_ptr<platform::View> view) override;
    std::shared_ptr<platform::View> contentView() const override { return content_; }
    // Where the window manager shows it first: in the middle of the screen.
    void center() override { centred_ = true; }
    void setInitialFirstResponder(std::shared_ptr<platform::View> view) override {
        initialFirstResponder_ = std::move(view);
    }

    // Shows the panel and waits until the program ends the modal run (stop or abort) or the
    // user closes the window (abort). An abort at once when GTK cannot show it.
    int runModal();

    // The window manager asked to close the window.
    void closedByUser();

private:
    bool show();
    void build(const GtkFunctions& gtk);
    void discardWidgets();
    void focusInitialFirstResponder();

    std::shared_ptr<DialogToolkit> toolkit_;
    platform::WindowSettings settings_;
    platform::Rect frame_;
    bool visible_ = false;
    bool centred_ = false;
    double alpha_ = 1;
    std::uint64_t collectionBehaviour_;
    std::shared_ptr<platform::View> content_;
    std::shared_ptr<platform::View> initialFirstResponder_;

    const GtkFunctions* gtk_ = nullptr;
    GtkWidget* window_ = nullptr;
    GtkWidget* fixed_ = nullptr;
    std::shared_ptr<PanelWidgets> widgets_;
    ModalRuns::Run* modalRun_ = nullptr;
};

}  // namespace x11
