/*
 * Writes the completion script of the shell named in args[1], or a usage line with status 1 when
 * there is none.
 */
#include "app/completions_option.h"

#include "app/completions/completion_scripts.h"

namespace app {

int printCompletionScript(const std::vector<std::string>& args, std::ostream& out) {
    if (auto shell = args.size() >= 2 ? completionShell(args[1]) : nullptr) {
        shell->write(out);
        return 0;
    }
    out << "Usage: korvel --completions " << completionShellNames("|") << '\n';
    return 1;
}

}  // namespace app
