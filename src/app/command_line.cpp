/*
 * Hands a recognised option to the code that does its job; script options are taken first, before
 * a store is constructed for the others.
 */
#include "app/command_line.h"

#include "app/interface_options.h"
#include "app/script_options.h"
#include "app/watch_option.h"
#include "store/store.h"

namespace app {

int runOption(Option option, const Startup& startup, platform::Host& host, std::ostream& out) {
    if (isScriptOption(option)) return runScriptOption(option, startup, host, out);
    store::Store store(host);
    if (option == Option::watch) return watchDesktops(host, store, out);
    return runInterfaceOption(option, startup, host, store, out);
}

}  // namespace app
