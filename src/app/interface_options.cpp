/*
 * Hands an option that shows or draws part of the interface to its handler and returns the
 * handler's status.
 */
#include "app/interface_options.h"

#include "app/menu_option.h"
#include "app/preview_option.h"
#include "app/show_options.h"

namespace app {

int runInterfaceOption(Option option, const Startup& startup, platform::Host& host,
                       store::Store& store, std::ostream& out) {
    auto& args = startup.args;
    switch (option) {
        case Option::menu:
            return printMenu(host, store, out);
        case Option::preview:
            // Reads args[1] to args[3] unchecked, so the option and three arguments have to be
            // there.
            return renderPreview(host, store, args[1], args[2], args[3], out);
        case Option::showPermission:
            return showPermission(host, store);
        case Option::showColourMenu:
            return showColourMenu(host, store);
        case Option::showRename:
            return showRename(host, store);
        // Options that are not routed here end with status 1 and no message.
        default:
            return 1;
    }
}

}  // namespace app
