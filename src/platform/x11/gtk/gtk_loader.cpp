#include "platform/x11/gtk/gtk_loader.h"

#include <dlfcn.h>
#include <glib.h>

namespace x11 {

bool GtkLoader::load(std::string& failure) {
    if (loaded_) return true;
    if (loadFailure_) {
        failure = *loadFailure_;
        return false;
    }
    // Never closed: see the class.
    void* handle = dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        loadFailure_ = "GTK 3 could not be loaded (" + std::string(why ? why : library_) + ")";
        failure = *loadFailure_;
        return false;
    }
    // The handle reaches GTK's own libraries too (GDK, cairo), so one lookup serves them all.
    std::string missing;
#define KORVEL_GTK_RESOLVE(name, result, parameters)                                \
    functions_.name = reinterpret_cast<result(*) parameters>(dlsym(handle, #name)); \
    if (!functions_.name) missing += (missing.empty() ? "" : ", ") + std::string(#name);
    KORVEL_GTK_FUNCTIONS(KORVEL_GTK_RESOLVE)
#undef KORVEL_GTK_RESOLVE
    if (!missing.empty()) {
        loadFailure_ = library_ + " lacks what dialogs need: " + missing;
        failure = *loadFailure_;
        return false;
    }
    loaded_ = true;
    return true;
}

const GtkFunctions* GtkLoader::start(std::string& failure) {
    if (!load(failure)) return nullptr;
    if (started_) return &functions_;
    // Dialogs are X11 windows here, beside the program's own X connection, even in a session
    // that also offers Wayland.
    functions_.gdk_set_allowed_backends("x11");
    // Opening the display otherwise probes OpenGL, which loads Mesa's renderer and costs tens
    // of megabytes for the life of the process; dialogs draw nothing with it. A value the user
    // set is kept; an empty one says nothing.
    const char* gl = g_getenv("GDK_GL");
    if (!gl || !*gl) g_setenv("GDK_GL", "disable", TRUE);
    if (!functions_.gtk_init_check(nullptr, nullptr)) {
        const char* display = g_getenv("DISPLAY");
        failure =
            display && *display
                ? "GTK could not open the X display \"" + std::string(display) + "\""
                : std::string("there is no X display to show dialogs on (DISPLAY is not set)");
        return nullptr;
    }
    started_ = true;
    return &functions_;
}

}  // namespace x11
