#include "app/list_option.h"

#include "model/read_displays.h"

namespace app {

namespace {

std::string label(const model::Space& space) {
    return space.isDesktop ? space.title : "Full screen (" + space.title + ")";
}

}  // namespace

int listDesktops(platform::Host& host, const store::Store& store, std::ostream& out) {
    auto names = store.load(store.url());
    for (auto& display : model::readDisplays(host)) {
        out << "Display " << display.identifier << '\n';
        for (auto& space : display.spaces) {
            auto name = names.find(space.key);
            out << "  " << (space.key == display.currentKey ? '*' : ' ') << ' ' << label(space)
                << "  name=" << (name == names.end() ? "-" : name->second) << "  id=" << space.key
                << '\n';
        }
    }
    return 0;
}

}  // namespace app
