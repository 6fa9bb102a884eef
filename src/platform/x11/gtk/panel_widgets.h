#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "platform/x11/gtk/dialog_toolkit.h"

namespace x11 {

class GtkTextField;

// The GTK widgets that show a window's view tree, each placed at its view's frame in one
// GtkFixed: labels, entries for text fields, buttons, and the program's own views and image
// views as pictures drawn by the host, redrawn when they ask and taking clicks and tooltips.
// Plain views and stack views are only where their subviews are.
class PanelWidgets : public platform::ViewDisplay,
                     public std::enable_shared_from_this<PanelWidgets> {
public:
    // `scale`: device pixels to the point.
    PanelWidgets(const GtkFunctions& gtk, Rasteriser rasterise, int scale);
    PanelWidgets(const PanelWidgets&) = delete;
    PanelWidgets& operator=(const PanelWidgets&) = delete;

    // Puts the tree's widgets into `fixed`; the content view's origin is the fixed's.
    void build(GtkWidget* fixed, platform::View& content);

    const GtkFunctions& gtkFunctions() const { return gtk_; }
    GtkWidget* widgetFor(const platform::View* view) const;
    // The button of Return's key equivalent, and of Escape's; null when there is none.
    GtkWidget* defaultButton() const { return defaultButton_; }
    GtkWidget* escapeButton() const { return escapeButton_; }
    // The first label's text in tree order: what the panel is about.
    const std::string& firstLabelText() const { return firstLabelText_; }
    // Before the widgets go: each text field keeps what was typed.
    void detachFields();

    void viewNeedsDisplay(platform::View& view) override;

    // A picture's view, for its signal handlers.
    struct Picture {
        PanelWidgets* widgets;
        platform::View* view;
        GtkWidget* image;
    };

private:
    void place(GtkWidget* fixed, platform::View& view, double left, double top);
    GtkWidget* label(const platform::Label& label);
    GtkWidget* button(platform::Button& button);
    GtkWidget* picture(platform::View& view);
    void draw(Picture& picture);

    const GtkFunctions& gtk_;
    Rasteriser rasterise_;
    int scale_;
    std::map<const platform::View*, GtkWidget*> widgets_;
    std::vector<std::unique_ptr<Picture>> pictures_;
    std::vector<GtkTextField*> fields_;
    GtkWidget* defaultButton_ = nullptr;
    GtkWidget* escapeButton_ = nullptr;
    std::string firstLabelText_;
};

}  // namespace x11
