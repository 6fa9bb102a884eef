/*
 * Until an entry is attached the field lives in its own strings; afterwards reads come from the
 * entry and writes go to both, and detaching copies the entry's text back.
 */
#include "platform/x11/gtk/gtk_text_field.h"

namespace x11 {

std::string GtkTextField::text() const {
    return entry_ ? std::string(gtk_->gtk_entry_get_text(entry_)) : text_;
}

void GtkTextField::setText(const std::string& text) {
    text_ = text;
    if (entry_) gtk_->gtk_entry_set_text(entry_, text.c_str());
}

void GtkTextField::setPlaceholder(const std::string& placeholder) {
    placeholder_ = placeholder;
    if (entry_) gtk_->gtk_entry_set_placeholder_text(entry_, placeholder.c_str());
}

void GtkTextField::attach(const GtkFunctions& gtk, GtkWidget* entry) {
    gtk_ = &gtk;
    entry_ = entry;
    gtk.gtk_entry_set_text(entry, text_.c_str());
    gtk.gtk_entry_set_placeholder_text(entry, placeholder_.c_str());
}

void GtkTextField::detach() {
    if (!entry_) return;
    // Must run while entry_ is still set: text() would otherwise return the old string.
    text_ = text();
    entry_ = nullptr;
}

}  // namespace x11
