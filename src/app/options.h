#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class Option {
    list,
    set,
    clear,
    colourKey,
    preview,
    showPermission,
    showColourMenu,
    showRename,
    menu,
    setKey,
    loginStatus,
    loginOn,
    loginOff,
    json,
    watch,
    help,
    version,
};

// The option that `args` (without the program path) asks for: its first element names it and
// some options also need a given number of elements. Absent: the menu-bar application starts.
std::optional<Option> recogniseOption(const std::vector<std::string>& args);

// The options scripts run often: listing, naming and colouring spaces, the login item, help
// and version. They need neither the event loop nor drawing, so the command runs them itself.
bool isScriptOption(Option option);

// How an option is written and what it does, in one line each, for --help.
struct OptionSummary {
    std::string_view usage;
    std::string_view summary;
};

// Every option, in the order they are recognised.
std::vector<OptionSummary> optionSummaries();

}  // namespace app
