/*
 * Prints the help from the option table in two passes: the first builds the usage texts and finds
 * the widest, the second prints them with their summaries in one column.
 */
#include "app/help_option.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/options.h"

namespace app {

int printHelp(std::ostream& out) {
    std::vector<std::string> usages;
    for (auto& option : options()) usages.push_back(usage(option));
    std::size_t width = 0;
    for (auto& text : usages) width = std::max(width, text.size());
    out << "Usage: korvel [--trace]\n"
           "       korvel OPTION [ARGUMENT...]\n"
           "\n"
           "Without an option, korvel runs as the menu-bar app; --trace makes it print a line\n"
           "whenever the labels over a spaces bar change.\n"
           "\n"
           "Options:\n";
    // usages[i] belongs to options()[i]. The widest usage is followed by two spaces; with
    // "--preview IMAGE OUT LABELS" at 26 characters, "--list" gets 22.
    for (std::size_t i = 0; i < usages.size(); ++i)
        out << "  " << usages[i] << std::string(width - usages[i].size() + 2, ' ')
            << options()[i].summary << '\n';
    return 0;
}

}  // namespace app
