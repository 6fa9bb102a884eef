#include "app/completions_option.h"

#include "app/completions/completion_scripts.h"

namespace app {

int printCompletionScript(const std::vector<std::string>& args, std::ostream& out) {
    if (args.size() >= 2)
        for (auto& shell : completionShells)
            if (args[1] == shell.name) {
                shell.write(out);
                return 0;
            }
    out << "Usage: korvel --completions " << completionShellNames("|") << '\n';
    return 1;
}

}  // namespace app
