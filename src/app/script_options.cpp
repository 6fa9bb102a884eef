/*
 * Runs one script option and turns its result into the exit status. The store is built from the
 * host on each call, then the switch hands host, store, arguments and output to the function that
 * does the job, each branch returning that function's status directly.
 */
#include "app/script_options.h"

#include "app/edit_options.h"
#include "app/help_option.h"
#include "app/json_option.h"
#include "app/list_option.h"
#include "app/login_options.h"
#include "app/version_option.h"
#include "store/store.h"

namespace app {

int runScriptOption(Option option, const Startup& startup, platform::Host& host,
                    std::ostream& out) {
    store::Store store(host);
    auto& args = startup.args;
    switch (option) {
        case Option::list:
            return listDesktops(host, store, out);
        case Option::json:
            return printDesktopsJson(host, store, out);
        case Option::help:
            return printHelp(out);
        case Option::version:
            return printVersion(out);
        case Option::set:
        // No flag says which of the two was asked for; `args` still starts with the option itself.
        case Option::clear:
            return setDesktopName(host, store, args, out);
        case Option::setKey:
            return setKeyName(store, args, out);
        case Option::colourKey:
            return setKeyColour(store, args, out);
        case Option::loginStatus:
            return printLoginStatus(host.loginItem(), out);
        case Option::loginOn:
            return changeLoginItem(host.loginItem(), true, out);
        case Option::loginOff:
            return changeLoginItem(host.loginItem(), false, out);
        // An option without a branch above ends with status 1 and prints nothing.
        default:
            return 1;
    }
}

}  // namespace app
