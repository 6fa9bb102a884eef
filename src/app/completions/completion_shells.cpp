/*
 * Looks shells up in the completionShells table, so one added there is found and listed without a
 * change here.
 */
#include "app/completions/completion_offers.h"
#include "app/completions/completion_scripts.h"

namespace app {

const CompletionShell* completionShell(std::string_view name) {
    // The match is exact, so "Bash" finds nothing.
    for (auto& shell : completionShells)
        if (shell.name == name) return &shell;
    return nullptr;
}

std::string completionShellNames(std::string_view separator) {
    std::vector<std::string> names;
    for (auto& shell : completionShells) names.emplace_back(shell.name);
    return joined(names, separator);
}

}  // namespace app
