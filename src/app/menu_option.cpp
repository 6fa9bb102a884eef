#include "app/menu_option.h"

#include "app/unstarted_delegate.h"
#include "menubar/line.h"

namespace app {

namespace {

constexpr char submenuIndent[] = "        ";

}  // namespace

int printMenu(platform::Host& host, store::Store& store, std::ostream& out) {
    // The menu is only printed, so the activation policy stays as it is.
    host.application().create();
    UnstartedDelegate unstarted(host, store);
    for (auto& item : filledMenu(unstarted.delegate).items) {
        out << menubar::line(item) << '\n';
        if (!item.submenu) continue;
        for (auto& subitem : item.submenu->items)
            out << submenuIndent << menubar::line(subitem) << '\n';
    }
    return 0;
}

}  // namespace app
