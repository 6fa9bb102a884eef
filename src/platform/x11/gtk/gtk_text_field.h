#pragma once

#include <optional>
#include <string>

#include "platform/ui.h"
#include "platform/x11/gtk/gtk_functions.h"

namespace x11 {

// A text field that exists before GTK does: the program makes it and fills it before it shows
// the panel, so its text and placeholder are plain strings until a panel shows it in an entry,
// then the entry's, and plain strings again, holding what was typed, once the panel lets go.
class GtkTextField : public platform::TextField {
public:
    std::string text() const override;
    void setText(const std::string& text) override;
    void setPlaceholder(const std::string& placeholder) override;

    std::optional<std::string> accessibilityValue() const override { return text(); }
    void setAccessibilityValue(const std::string& value) override { setText(value); }

    // The panel's: the entry that shows the field from now on, filled from it.
    void attach(const GtkFunctions& gtk, GtkWidget* entry);
    // The panel's, before it destroys the entry: what was typed is kept.
    void detach();

private:
    std::string text_;
    std::string placeholder_;
    const GtkFunctions* gtk_ = nullptr;
    GtkWidget* entry_ = nullptr;
};

}  // namespace x11
