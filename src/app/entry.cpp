#include "app/entry.h"

#include "app/application_start.h"
#include "app/command_line.h"
#include "app/options.h"
#include "app/startup.h"

namespace app {

int runProgram(platform::Host& host, const std::vector<std::string>& processArguments,
               std::ostream& out) {
    auto startup = startUp(host, processArguments);
    if (auto option = recogniseOption(startup.args)) return runOption(*option, startup, host, out);
    return startApplication(host, startup.trace);
}

}  // namespace app
