/*
 * Holds the table of command-line options and answers questions about it. optionsFor filters the
 * rows by what the host serves, options keeps the result for this build, and recogniseOption picks
 * the row that fits the arguments. The caller then calls the row's run, which passes on to a
 * handler only what it needs. Handlers may index their arguments unchecked only as far as the
 * row's count guarantees.
 */
#include "app/options.h"

#include "app/built_host.h"
#include "app/completions_option.h"
#include "app/edit_options.h"
#include "app/help_option.h"
#include "app/json_option.h"
#include "app/list_option.h"
#include "app/login_options.h"
#include "app/menu_option.h"
#include "app/preview_option.h"
#include "app/share_names_options.h"
#include "app/show_options.h"
#include "app/version_option.h"
#include "app/watch_option.h"

namespace app {

namespace {

constexpr ArgumentCount any{};
// Counts include the option itself: exactly(3) on --colour-key stands for the option, KEY and
// COLOR.
constexpr ArgumentCount exactly(std::size_t n) {
    return {ArgumentCount::Rule::exactly, n};
}
// As with exactly, the option counts too, so atLeast(3) on --set-key asks for KEY and one word of
// the name.
constexpr ArgumentCount atLeast(std::size_t n) {
    return {ArgumentCount::Rule::atLeast, n};
}

// Tried in this order. Each row says all there is about its option, its arguments, handler and
// help line included, so adding an option is adding its row and none can be missing from --help,
// the manual page or the shell completions.
constexpr Option optionTable[] = {
    {.name = "--list",
     .count = any,
     .summary = "List every display's spaces, names and keys",
     .needsEventLoop = false,
     .run = [](const OptionCall& call) { return listDesktops(call.host, call.store, call.out); }},
    {.name = "--set",
     .count = any,
     .arguments = {{{"NUMBER", ArgumentKind::desktopNumber},
                    {"NAME", ArgumentKind::text, Occurrence::anyNumber}}},
     .summary = "Name desktop NUMBER; without a name, remove its name",
     .needsEventLoop = false,
     .run =
         [](const OptionCall& call) {
             // The row admits any count, so the handler itself has to deal with a missing or
             // malformed NUMBER. It gets the whole of args because it reads args[0] to tell --set
             // from --clear.
             return setDesktopName(call.host, call.store, call.args, call.out);
         }},
    {.name = "--clear",
     .count = any,
     .arguments = {{{"NUMBER", ArgumentKind::desktopNumber}}},
     .summary = "Remove the name of desktop NUMBER",
     .needsEventLoop = false,
     .run =
         [](const OptionCall& call) {
             // Shares the handler of --set; since args[0] differs, words after NUMBER are ignored
             // and the name is removed.
             return setDesktopName(call.host, call.store, call.args, call.out);
         }},
    {.name = "--colour-key",
     .count = exactly(3),
     .arguments = {{{"KEY", ArgumentKind::spaceKey}, {"COLOR", ArgumentKind::colourId}}},
     .summary = "Color the space KEY; grey removes its color",
     .needsEventLoop = false,
     .run = [](const OptionCall& call) { return setKeyColour(call.store, call.args, call.out); }},
    {.name = "--preview",
     .count = exactly(4),
     .arguments = {{{"IMAGE", ArgumentKind::filePath},
                    {"OUT", ArgumentKind::filePath},
                    {"LABELS", ArgumentKind::text}}},
     .summary = "Draw labels for LABELS (a|b|c) over IMAGE into PNG OUT",
     .needsEventLoop = true,
     .run =
         [](const OptionCall& call) {
             // These indexes rely on exactly(4) above; loosening the count would let them run past
             // the end.
             return renderPreview(call.host, call.store, call.args[1], call.args[2], call.args[3],
                                  call.out);
         }},
    {.name = "--show-permission",
     .count = any,
     .summary = "Show the Accessibility explanation for three seconds",
     .needsEventLoop = true,
     .run = [](const OptionCall& call) { return showPermission(call.host, call.store); }},
    {.name = "--show-colour-menu",
     .count = any,
     .summary = "Show the first space's color menu for three seconds",
     .needsEventLoop = true,
     .run = [](const OptionCall& call) { return showColourMenu(call.host, call.store); }},
    {.name = "--show-rename",
     .count = any,
     .summary = "Show the first space's rename dialog for three seconds",
     .needsEventLoop = true,
     .run = [](const OptionCall& call) { return showRename(call.host, call.store); }},
    {.name = "--menu",
     .count = any,
     .summary = "Print the menu, one line per item",
     .needsEventLoop = true,
     .run = [](const OptionCall& call) { return printMenu(call.host, call.store, call.out); }},
    {.name = "--set-key",
     .count = atLeast(3),
     .arguments = {{{"KEY", ArgumentKind::spaceKey},
                    {"NAME", ArgumentKind::text, Occurrence::oneOrMore}}},
     .summary = "Name the space KEY, whether it exists now or not",
     .needsEventLoop = false,
     .run =
         [](const OptionCall& call) {
             // The handler reads args[1] unchecked and joins the words from args[2] on, so the
             // count above has to stay at three or more.
             return setKeyName(call.host, call.store, call.args, call.out);
         }},
    {.name = "--login-status",
     .count = any,
     .summary = "Tell whether the app opens at login",
     .needsEventLoop = false,
     .run =
         [](const OptionCall& call) { return printLoginStatus(call.host.loginItem(), call.out); }},
    {.name = "--login-on",
     .count = any,
     .summary = "Open the app at login",
     .needsEventLoop = false,
     .run =
         [](const OptionCall& call) {
             // The flag is all that separates this row from --login-off: true registers the login
             // item, false unregisters it.
             return changeLoginItem(call.host.loginItem(), true, call.out);
         }},
    {.name = "--login-off",
     .count = any,
     .summary = "Stop opening the app at login",
     .needsEventLoop = false,
     .run =
         [](const OptionCall& call) {
             return changeLoginItem(call.host.loginItem(), false, call.out);
         }},
    {.name = "--share-names-status",
     .count = any,
     .summary = "Tell whether the window manager shows the names",
     .needsEventLoop = false,
     .run = [](const OptionCall& call) { return printShareNamesStatus(call.host, call.out); },
     .needs = HostNeed::desktopNameSharing},
    {.name = "--share-names-on",
     .count = any,
     .summary = "Write the names into the window manager's own, for every pager",
     .needsEventLoop = false,
     .run =
         [](const OptionCall& call) {
             // Reached only on a host that shares desktop names; elsewhere the need below keeps
             // the row out of options(), and so out of the help and the recogniser.
             return changeShareNames(call.host, call.store, true, call.out);
         },
     .needs = HostNeed::desktopNameSharing},
    {.name = "--share-names-off",
     .count = any,
     .summary = "Give the window manager its own names back",
     .needsEventLoop = false,
     .run =
         [](const OptionCall& call) {
             return changeShareNames(call.host, call.store, false, call.out);
         },
     .needs = HostNeed::desktopNameSharing},
    {.name = "--json",
     .count = any,
     .summary = "Print the listing, with colors, as JSON",
     .needsEventLoop = false,
     .run =
         [](const OptionCall& call) { return printDesktopsJson(call.host, call.store, call.out); }},
    {.name = "--watch",
     .count = any,
     .summary = "Print the spaces as JSON, then a JSON line per change",
     .needsEventLoop = true,
     .run = [](const OptionCall& call) { return watchDesktops(call.host, call.store, call.out); }},
    {.name = "--completions",
     .count = any,
     .arguments = {{{"SHELL", ArgumentKind::shell}}},
     .summary = "Print the completion script for SHELL: bash, zsh or fish",
     .needsEventLoop = false,
     .run = [](const OptionCall& call) { return printCompletionScript(call.args, call.out); }},
    {.name = "--help",
     .count = any,
     .summary = "Print this help",
     .needsEventLoop = false,
     .run = [](const OptionCall& call) { return printHelp(call.out); }},
    {.name = "--version",
     .count = any,
     .summary = "Print the name and version",
     .needsEventLoop = false,
     .run = [](const OptionCall& call) { return printVersion(call.out); }},
};

}  // namespace

// n is the size of args with the option in it, the same way the table counts.
bool ArgumentCount::admits(std::size_t n) const {
    switch (rule) {
        case Rule::any:
            return true;
        case Rule::exactly:
            return n == count;
        case Rule::atLeast:
            return n >= count;
    }
    // Reached only if rule holds none of the listed values; such a row then matches nothing.
    return false;
}

// Each need maps to one flag of the host. A new need has to get a case here, or its options are
// offered nowhere.
bool HostServes::serves(HostNeed need) const {
    switch (need) {
        case HostNeed::nothing:
            return true;
        case HostNeed::desktopNameSharing:
            return desktopNameSharing;
    }
    return false;
}

HostServes builtHostServes() {
    return {.desktopNameSharing = builtHostSharesDesktopNames};
}

// Copies the rows that the host can serve, in table order. Taking the host's abilities as a
// parameter lets the list be worked out for a host other than the built one.
std::vector<Option> optionsFor(const HostServes& serves) {
    std::vector<Option> offered;
    for (auto& option : optionTable)
        if (serves.serves(option.needs)) offered.push_back(option);
    return offered;
}

std::span<const Option> options() {
    // Built on the first call and kept until the program ends, so the span returned here and the
    // pointers from recogniseOption stay valid. A plain local would leave them dangling.
    static const auto offered = optionsFor(builtHostServes());
    return offered;
}

// Builds the usage from the argument list, with dots for repetition and brackets for what may be
// left out: "--set NUMBER [NAME...]", but "--set-key KEY NAME...".
std::string usage(const Option& option) {
    std::string text(option.name);
    for (auto& argument : option.arguments) {
        std::string name(argument.name);
        switch (argument.occurrence) {
            case Occurrence::once:
                text += " " + name;
                break;
            case Occurrence::oneOrMore:
                text += " " + name + "...";
                break;
            case Occurrence::anyNumber:
                text += " [" + name + "...]";
                break;
        }
    }
    return text;
}

// The name and the count both have to fit. {"--colour-key", "k"} has two entries where three are
// required, so the result is null, the same as for an unknown option, and runProgram then starts
// the application.
const Option* recogniseOption(const std::vector<std::string>& args) {
    if (args.empty()) return nullptr;
    // Iterates by reference, because the address of the matching row is returned; a copy would be
    // gone after the loop.
    for (auto& option : options())
        if (args[0] == option.name && option.count.admits(args.size())) return &option;
    return nullptr;
}

}  // namespace app
