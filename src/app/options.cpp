#include "app/options.h"

#include <string_view>

namespace app {

namespace {

// How many elements of `args`, the option itself included, an option needs.
struct ArgumentCount {
    enum class Rule { any, exactly, atLeast };
    Rule rule = Rule::any;
    std::size_t count = 0;

    bool admits(std::size_t n) const {
        switch (rule) {
            case Rule::any:
                return true;
            case Rule::exactly:
                return n == count;
            case Rule::atLeast:
                return n >= count;
        }
        return false;
    }
};

struct OptionRow {
    std::string_view name;
    Option option;
    ArgumentCount count;
    OptionSummary help;
};

constexpr ArgumentCount any{};
constexpr ArgumentCount exactly(std::size_t n) {
    return {ArgumentCount::Rule::exactly, n};
}
constexpr ArgumentCount atLeast(std::size_t n) {
    return {ArgumentCount::Rule::atLeast, n};
}

// Tried in this order; an option whose count is not met is passed over. The help text is kept
// in the same row, so no option can be missing from --help.
constexpr OptionRow optionTable[] = {
    {"--list", Option::list, any, {"--list", "List every display's spaces, names and keys"}},
    {"--set",
     Option::set,
     any,
     {"--set NUMBER [NAME...]", "Name desktop NUMBER; without a name, remove its name"}},
    {"--clear", Option::clear, any, {"--clear NUMBER", "Remove the name of desktop NUMBER"}},
    {"--colour-key",
     Option::colourKey,
     exactly(3),
     {"--colour-key KEY COLOR", "Color the space KEY; grey removes its color"}},
    {"--preview",
     Option::preview,
     exactly(4),
     {"--preview IMAGE OUT LABELS", "Draw labels for LABELS (a|b|c) over IMAGE into PNG OUT"}},
    {"--show-permission",
     Option::showPermission,
     any,
     {"--show-permission", "Show the Accessibility explanation for three seconds"}},
    {"--show-colour-menu",
     Option::showColourMenu,
     any,
     {"--show-colour-menu", "Show the first space's color menu for three seconds"}},
    {"--show-rename",
     Option::showRename,
     any,
     {"--show-rename", "Show the first space's rename dialog for three seconds"}},
    {"--menu", Option::menu, any, {"--menu", "Print the menu, one line per item"}},
    {"--set-key",
     Option::setKey,
     atLeast(3),
     {"--set-key KEY NAME...", "Name the space KEY, whether it exists now or not"}},
    {"--login-status",
     Option::loginStatus,
     any,
     {"--login-status", "Tell whether the app opens at login"}},
    {"--login-on", Option::loginOn, any, {"--login-on", "Open the app at login"}},
    {"--login-off", Option::loginOff, any, {"--login-off", "Stop opening the app at login"}},
    {"--json", Option::json, any, {"--json", "Print the listing, with colors, as JSON"}},
    {"--watch",
     Option::watch,
     any,
     {"--watch", "Print the spaces as JSON, then a JSON line per change"}},
    {"--help", Option::help, any, {"--help", "Print this help"}},
    {"--version", Option::version, any, {"--version", "Print the name and version"}},
};

}  // namespace

std::optional<Option> recogniseOption(const std::vector<std::string>& args) {
    if (args.empty()) return std::nullopt;
    for (auto& row : optionTable)
        if (args[0] == row.name && row.count.admits(args.size())) return row.option;
    return std::nullopt;
}

bool isScriptOption(Option option) {
    switch (option) {
        case Option::list:
        case Option::json:
        case Option::help:
        case Option::version:
        case Option::set:
        case Option::clear:
        case Option::setKey:
        case Option::colourKey:
        case Option::loginStatus:
        case Option::loginOn:
        case Option::loginOff:
            return true;
        case Option::watch:
        case Option::preview:
        case Option::showPermission:
        case Option::showColourMenu:
        case Option::showRename:
        case Option::menu:
            return false;
    }
    return false;
}

std::vector<OptionSummary> optionSummaries() {
    std::vector<OptionSummary> summaries;
    for (auto& row : optionTable) summaries.push_back(row.help);
    return summaries;
}

}  // namespace app
