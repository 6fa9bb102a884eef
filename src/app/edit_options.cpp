/*
 * Carries out the options that edit stored names and colours. Each checks its arguments, changes
 * one entry of a map inside store.update, and lets finish turn the result into messages and an
 * exit status. The name edits also pass the names on to the window manager, after the update,
 * because shareSavedNames reads them back from the store.
 */
#include "app/edit_options.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "menubar/palette.h"
#include "model/read_displays.h"
#include "model/shared_names.h"

namespace app {

namespace {

// An optional sign followed by decimal digits and nothing else; absent also when out of range.
std::optional<std::int64_t> decimalInteger(std::string_view text) {
    // std::from_chars takes a minus sign but no plus, so "+3" is cut to "3".
    if (text.starts_with('+')) text.remove_prefix(1);
    auto digits = text.starts_with('-') ? text.substr(1) : text;
    // The test for empty is needed because all_of is true for no characters, as with "" or "-".
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone do not make a number fit: 9223372036854775808 is one past the 64-bit range and
    // gives nothing.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string join(std::span<const std::string> words, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) joined += separator;
        joined += words[i];
    }
    return joined;
}

// The name words of `args`: everything after the option and its first argument.
std::string nameWords(const std::vector<std::string>& args) {
    // Needs at least two arguments, or subspan reaches past the end. {"--set", "2", "Web", "Mail"}
    // gives "Web Mail".
    return join(std::span(args).subspan(2), " ");
}

// The names as saved go to the window manager too while they are shared: a running application
// would share them on the store's change, but none may run.
void shareSavedNames(platform::Host& host, store::Store& store) {
    if (!model::sharingNames(host)) return;
    model::shareNames(host, {model::readDisplays(host), store.load(store.url()), {}});
}

int finish(const std::string& url, const store::UpdateResult& updated, std::ostream& out) {
    // Setting an unreadable file aside is reported but is no failure in itself; only
    // updated.failure makes the status 1.
    if (updated.keptUnreadableAs)
        out << "kept unreadable " << std::filesystem::path(url).filename().string() << " as "
            << *updated.keptUnreadableAs << '\n';
    if (!updated.failure) return 0;
    out << "could not save: " << updated.failure->reason << '\n';
    return 1;
}

}  // namespace

int setDesktopName(platform::Host& host, store::Store& store, const std::vector<std::string>& args,
                   std::ostream& out) {
    auto number = args.size() >= 2 ? decimalInteger(args[1]) : std::nullopt;
    // The number only finds the desktop; the entry is stored under its key.
    auto desktop = number ? model::desktopNumbered(host, *number) : std::nullopt;
    if (!desktop) {
        out << "No such desktop\n";
        return 1;
    }
    // "--set 2" without words is not naming, so it erases the entry just as "--clear 2" does.
    bool naming = args[0] == "--set" && args.size() >= 3;
    auto updated = store.update(store.url(), [&](store::Map& names) {
        if (naming)
            names[desktop->key] = nameWords(args);
        else
            names.erase(desktop->key);
    });
    shareSavedNames(host, store);
    return finish(store.url(), updated, out);
}

int setKeyName(platform::Host& host, store::Store& store, const std::vector<std::string>& args,
               std::ostream& out) {
    // The key is not looked up among the current spaces. args[1] is read unchecked, which the
    // option's minimum of three arguments allows.
    auto updated =
        store.update(store.url(), [&](store::Map& names) { names[args[1]] = nameWords(args); });
    shareSavedNames(host, store);
    return finish(store.url(), updated, out);
}

int setKeyColour(store::Store& store, const std::vector<std::string>& args, std::ostream& out) {
    auto& key = args[1];
    auto& id = args[2];
    auto ids = menubar::paletteIds();
    // An unknown id lists the valid ones and returns before the store is touched.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
        out << "Colours: " << join(ids, ", ") << '\n';
        return 1;
    }
    return finish(
        store.colourURL(),
        store.update(store.colourURL(),
                     [&](store::Map& colours) { menubar::setColourEntry(colours, key, id); }),
        out);
}

}  // namespace app
