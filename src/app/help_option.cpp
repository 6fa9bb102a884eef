#include "app/help_option.h"

#include <algorithm>

#include "app/options.h"

namespace app {

int printHelp(std::ostream& out) {
    std::size_t width = 0;
    for (auto& option : options()) width = std::max(width, option.help.usage.size());
    out << "Usage: korvel [--trace]\n"
           "       korvel OPTION [ARGUMENT...]\n"
           "\n"
           "Without an option, korvel runs as the menu-bar app; --trace makes it print a line\n"
           "whenever the labels over a spaces bar change.\n"
           "\n"
           "Options:\n";
    for (auto& option : options())
        out << "  " << option.help.usage << std::string(width - option.help.usage.size() + 2, ' ')
            << option.help.summary << '\n';
    return 0;
}

}  // namespace app
