/*
 * Leads from the raw process arguments to an exit status. Start-up comes first, since the option
 * is recognised in the arguments it returns; then either that option runs with a store of its own
 * or the application starts. needsEventLoop answers beforehand, without start-up, which way a host
 * has to go.
 */
#include "app/entry.h"

#include "app/application_start.h"
#include "app/options.h"
#include "app/startup.h"
#include "store/store.h"

namespace app {

namespace {

int runOption(const Option& option, const Startup& startup, platform::Host& host,
              std::ostream& out) {
    store::Store store(host);
    return option.run({host, store, startup.args, out});
}

}  // namespace

int runProgram(platform::Host& host, const std::vector<std::string>& processArguments,
               std::ostream& out) {
    auto startup = startUp(host, processArguments);
    auto option = recogniseOption(startup.args);
    if (!option) return startApplication(host, startup.trace);
    return runOption(*option, startup, host, out);
}

bool needsEventLoop(const std::vector<std::string>& processArguments) {
    // Without even a program path, begin() + 1 would lie past the end.
    if (processArguments.empty()) return true;
    // Option names are ASCII, so recognising them before start-up repairs the arguments' UTF-8
    // gives the same answer as after.
    auto option = recogniseOption({processArguments.begin() + 1, processArguments.end()});
    return !option || option->needsEventLoop;
}

int runOptionWithoutEventLoop(platform::Host& host,
                              const std::vector<std::string>& processArguments, std::ostream& out) {
    auto startup = startUp(host, processArguments);
    auto option = recogniseOption(startup.args);
    // Checked again for a caller that did not ask needsEventLoop first; nothing is printed.
    if (!option || option->needsEventLoop) return 1;
    return runOption(*option, startup, host, out);
}

}  // namespace app
