#include "app/script_command.h"

#include "app/options.h"
#include "app/script_options.h"
#include "app/startup.h"

namespace app {

namespace {

// Option names are ASCII, so recognising them before start-up repairs the arguments' UTF-8
// gives the same answer as after.
std::optional<Option> scriptOption(const std::vector<std::string>& args) {
    auto option = recogniseOption(args);
    if (option && isScriptOption(*option)) return option;
    return std::nullopt;
}

}  // namespace

bool isScriptCommand(const std::vector<std::string>& processArguments) {
    if (processArguments.empty()) return false;
    return scriptOption({processArguments.begin() + 1, processArguments.end()}).has_value();
}

int runScriptCommand(platform::Host& host, const std::vector<std::string>& processArguments,
                     std::ostream& out) {
    auto startup = startUp(host, processArguments);
    auto option = scriptOption(startup.args);
    return option ? runScriptOption(*option, startup, host, out) : 1;
}

}  // namespace app
