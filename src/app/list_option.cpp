#include "app/list_option.h"

#include "app/control_escapes.h"
#include "model/read_displays.h"

namespace app {

namespace {

std::string label(const model::Space& space) {
    auto title = escapingControlCharacters(space.title);
    return space.isDesktop ? title : "Full screen (" + title + ")";
}

}  // namespace

// Scripts read the listing line by line: no text from outside may start a line of its own.
int listDesktops(platform::Host& host, const store::Store& store, std::ostream& out) {
    auto names = store.load(store.url());
    for (auto& display : model::readDisplays(host)) {
        out << "Display " << escapingControlCharacters(display.identifier) << '\n';
        for (auto& space : display.spaces) {
            auto name = names.find(space.key);
            out << "  " << (space.key == display.currentKey ? '*' : ' ') << ' ' << label(space)
                << "  name="
                << (name == names.end() ? "-" : escapingControlCharacters(name->second))
                << "  id=" << escapingControlCharacters(space.key) << '\n';
        }
    }
    return 0;
}

}  // namespace app
