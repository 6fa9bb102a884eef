#pragma once

#include <optional>
#include <string>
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
};

// The option that `args` (without the program path) asks for: its first element names it and
// some options also need a given number of elements. Absent: the menu-bar application starts.
std::optional<Option> recogniseOption(const std::vector<std::string>& args);

// The options scripts run often: listing, naming and colouring spaces, the login item. They
// need neither the event loop nor drawing, so the command runs them itself.
bool isScriptOption(Option option);

}  // namespace app
