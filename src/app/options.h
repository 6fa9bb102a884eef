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

}  // namespace app
