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
};

constexpr ArgumentCount any{};
constexpr ArgumentCount exactly(std::size_t n) {
    return {ArgumentCount::Rule::exactly, n};
}
constexpr ArgumentCount atLeast(std::size_t n) {
    return {ArgumentCount::Rule::atLeast, n};
}

// Tried in this order; an option whose count is not met is passed over.
constexpr OptionRow optionTable[] = {
    {"--list", Option::list, any},
    {"--set", Option::set, any},
    {"--clear", Option::clear, any},
    {"--colour-key", Option::colourKey, exactly(3)},
    {"--preview", Option::preview, exactly(4)},
    {"--show-permission", Option::showPermission, any},
    {"--show-colour-menu", Option::showColourMenu, any},
    {"--show-rename", Option::showRename, any},
    {"--menu", Option::menu, any},
    {"--set-key", Option::setKey, atLeast(3)},
    {"--login-status", Option::loginStatus, any},
    {"--login-on", Option::loginOn, any},
    {"--login-off", Option::loginOff, any},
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
        case Option::set:
        case Option::clear:
        case Option::setKey:
        case Option::colourKey:
        case Option::loginStatus:
        case Option::loginOn:
        case Option::loginOff:
            return true;
        case Option::preview:
        case Option::showPermission:
        case Option::showColourMenu:
        case Option::showRename:
        case Option::menu:
            return false;
    }
    return false;
}

}  // namespace app
