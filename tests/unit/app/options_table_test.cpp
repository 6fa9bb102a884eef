// The options table: every row well formed, and what needs the event loop, which decides what
// the simulated command runs itself and what it hands to the application program.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/entry.h"
#include "app/options.h"

namespace {

TEST(OptionsTable, EachRowHasAUniqueNameAHelpLineForItAndAHandler) {
    std::set<std::string_view> names;
    for (auto& option : app::options()) {
        SCOPED_TRACE(option.name);
        EXPECT_TRUE(option.name.starts_with("--"));
        EXPECT_TRUE(names.insert(option.name).second) << "named twice";
        for (auto& argument : option.arguments) EXPECT_FALSE(argument.name.empty());
        EXPECT_FALSE(option.summary.empty());
        EXPECT_NE(option.run, nullptr);
    }
}

// --help and the manual page write an option's arguments from the table: once, at least once, or
// any number of times.
TEST(OptionsTable, UsageWritesEachArgumentAsOftenAsItMayBeGiven) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"--list", "--list"},
        {"--colour-key", "--colour-key KEY COLOR"},
        {"--set-key", "--set-key KEY NAME..."},
        {"--set", "--set NUMBER [NAME...]"},
    };
    for (auto& [name, expected] : cases) {
        auto options = app::options();
        // A copy: clang 14 cannot capture a structured binding.
        auto wanted = name;
        auto option = std::find_if(options.begin(), options.end(),
                                   [&](auto& row) { return row.name == wanted; });
        ASSERT_NE(option, options.end()) << name;
        EXPECT_EQ(app::usage(*option), expected);
    }
}

// In the order --help lists them. Only options that wait for events, draw or show an interface
// need the event loop; every other one the command runs itself.
TEST(OptionsTable, OnlyOptionsThatWaitDrawOrShowNeedTheEventLoop) {
    const std::vector<std::pair<std::string_view, bool>> expected = {
        {"--list", false},
        {"--set", false},
        {"--clear", false},
        {"--colour-key", false},
        {"--preview", true},
        {"--show-permission", true},
        {"--show-colour-menu", true},
        {"--show-rename", true},
        {"--menu", true},
        {"--set-key", false},
        {"--login-status", false},
        {"--login-on", false},
        {"--login-off", false},
        {"--json", false},
        {"--watch", true},
        {"--completions", false},
        {"--help", false},
        {"--version", false},
    };
    std::vector<std::pair<std::string_view, bool>> table;
    for (auto& option : app::options()) table.emplace_back(option.name, option.needsEventLoop);
    EXPECT_EQ(table, expected);
}

// Arguments that name no option, or an option without the count it needs, start the menu-bar
// application.
TEST(OptionsTable, ArgumentsNeedTheEventLoopUnlessTheyAskForAnOptionThatDoesNot) {
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{}, true},
        {{"korvel"}, true},
        {{"korvel", "--trace"}, true},
        {{"korvel", "--lists"}, true},
        {{"korvel", "--list"}, false},
        {{"korvel", "--help", "extra"}, false},
        {{"korvel", "--colour-key", "U1", "blue"}, false},
        {{"korvel", "--colour-key", "U1"}, true},
        {{"korvel", "--watch"}, true},
        {{"korvel", "--preview", "in.png", "out.png", "A"}, true},
    };
    for (auto& [arguments, needed] : cases) {
        std::string line;
        for (auto& argument : arguments) line += argument + " ";
        EXPECT_EQ(app::needsEventLoop(arguments), needed) << line;
    }
}

}  // namespace
