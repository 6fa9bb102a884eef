/*
 * Reports and switches the sharing of names with the window manager. Both entry points first ask
 * the host for its sharing support and end with status 1 when there is none.
 */
#include "app/share_names_options.h"

#include "model/read_displays.h"
#include "model/shared_names.h"

namespace app {

namespace {

int status(platform::Host& host, std::ostream& out) {
    out << "share names with the window manager: " << (model::sharingNames(host) ? "on" : "off")
        << '\n';
    return 0;
}

// A build whose host offers sharing whose window manager cannot take names now.
int unavailable(std::ostream& out) {
    out << "names cannot be shared with this window manager\n";
    return 1;
}

}  // namespace

int printShareNamesStatus(platform::Host& host, std::ostream& out) {
    return host.desktopNameSharing() ? status(host, out) : unavailable(out);
}

int changeShareNames(platform::Host& host, store::Store& store, bool on, std::ostream& out) {
    if (!host.desktopNameSharing()) return unavailable(out);
    model::setSharingNames(host, on, {model::readDisplays(host), store.load(store.url()), {}});
    // The line printed is the state read back from the model, not `on`, and the exit status is 0
    // whichever it shows.
    return status(host, out);
}

}  // namespace app
