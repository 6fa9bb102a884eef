#include "app/completions/completion_offers.h"
#include "app/completions/completion_scripts.h"

namespace app {

std::string completionShellNames(std::string_view separator) {
    std::vector<std::string> names;
    for (auto& shell : completionShells) names.emplace_back(shell.name);
    return joined(names, separator);
}

}  // namespace app
