#include "app/interface_options.h"

namespace app {

int runInterfaceOption(Option, const Startup& startup, platform::Host&, std::ostream& out) {
    out << startup.args[0] << ": not available in this build\n";
    return 1;
}

}  // namespace app
