#include "app/menu_option.h"

#include "app/unstarted_delegate.h"
#include "menubar/line.h"
#include "model/control_escapes.h"

namespace app {

namespace {

constexpr char submenuIndent[] = "        ";

}  // namespace

int printMenu(platform::Host& host, store::Store& store, std::ostream& out) {
    // The menu is only printed, so the activation policy stays as it is.
    host.application().create();
    UnstartedDelegate unstarted(host, store);
    // Scripts read the menu line by line, as they read the listing: a name may not start a line
    // of its own.
    auto printed = [](const platform::MenuItem& item) {
        return model::escapingControlCharacters(menubar::line(item));
    };
    for (auto& item : filledMenu(unstarted.delegate).items) {
        out << printed(item) << '\n';
        if (!item.submenu) continue;
        for (auto& subitem : item.submenu->items) out << submenuIndent << printed(subitem) << '\n';
    }
    return 0;
}

}  // namespace app
