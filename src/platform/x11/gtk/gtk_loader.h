#pragma once

#include <optional>
#include <string>

#include "platform/x11/gtk/gtk_functions.h"

namespace x11 {

// GTK 3, loaded the first time a dialog asks for it, so that a program that never opens one
// holds none of it. The library stays loaded for the life of the process: GTK registers types
// with GObject that cannot be taken back.
class GtkLoader {
public:
    // The library's name is a parameter so that a failing load can be tried.
    explicit GtkLoader(std::string library = "libgtk-3.so.0") : library_(std::move(library)) {}

    // GTK loaded and connected to the X display; null when it cannot be, with the reason, in
    // words a user reads, in `failure`. A missing library or function stays missing; a display
    // that could not be opened is tried again on the next call.
    const GtkFunctions* start(std::string& failure);

private:
    bool load(std::string& failure);

    std::string library_;
    std::optional<std::string> loadFailure_;
    bool loaded_ = false;
    bool started_ = false;
    GtkFunctions functions_;
};

}  // namespace x11
