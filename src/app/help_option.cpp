#include "app/help_option.h"

#include <algorithm>

#include "app/options.h"

namespace app {

int printHelp(std::ostream& out) {
    auto summaries = optionSummaries();
    std::size_t width = 0;
    for (auto& option : summaries) width = std::max(width, option.usage.size());
    out << "Usage: korvel [--trace]\n"
           "       korvel OPTION [ARGUMENT...]\n"
           "\n"
           "Without an option, korvel runs as the menu-bar app; --trace makes it print a line\n"
           "whenever the labels over a spaces bar change.\n"
           "\n"
           "Options:\n";
    for (auto& option : summaries)
        out << "  " << option.usage << std::string(width - option.usage.size() + 2, ' ')
            << option.summary << '\n';
    return 0;
}

}  // namespace app
