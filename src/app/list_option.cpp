#include "app/list_option.h"

#include "app/listing.h"
#include "model/control_escapes.h"
#include "model/read_displays.h"

namespace app {

// Scripts read the listing line by line: no text from outside may start a line of its own.
int listDesktops(platform::Host& host, const store::Store& store, std::ostream& out) {
    // The text listing shows no colours, so it never reads the colours file.
    for (auto& display : listing(model::readDisplays(host), store.load(store.url()), {})) {
        out << "Display " << model::escapingControlCharacters(display.identifier) << '\n';
        for (auto& listed : display.spaces)
            out << "  " << (listed.current ? '*' : ' ') << ' '
                << model::escapingControlCharacters(listedTitle(listed.space))
                << "  name=" << (listed.name ? model::escapingControlCharacters(*listed.name) : "-")
                << "  id=" << model::escapingControlCharacters(listed.space.key) << '\n';
    }
    return 0;
}

}  // namespace app
