// The legacy readers of the Dock's accessibility tree: the spaces bars and the report for the
// diagnostic log.

#include "legacy/dock_tree.h"

#include <algorithm>

#include "fuzz_support.h"
#include "legacy/legacy_dump.h"

namespace {

constexpr std::size_t reportLineLimit = 260;

// Tells whether the whole text, case included, is one of the listed labels or "Desktop " followed
// by nothing but digits: "Desktop 12" is fixed, while "Desktop " and "Desktop 1a" are not.
bool isFixedLabel(const std::string& text) {
    static const std::string labels[] = {"Mission Control", "Spaces Bar", "add desktop",
                                         "Add Desktop"};
    if (std::find(std::begin(labels), std::end(labels), text) != std::end(labels)) return true;
    constexpr std::string_view desktop = "Desktop ";
    // The start is capped at the text's size because substr throws when it begins past the end; a
    // short text such as "Desk" leaves no digits.
    auto digits = std::string_view(text).substr(std::min(text.size(), desktop.size()));
    return text.starts_with(desktop) && !digits.empty() &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What the report may show of a text: nothing of it but its length, unless it is one of
// Mission Control's own labels.
void checkSafe(const std::string& text) {
    auto shown = fuzz::atBoundary("safe", [&] { return legacy::safe(text); });
    if (text.empty()) return fuzz::check(shown == "-", "safe of an empty text is not \"-\"");
    if (isFixedLabel(text))
        return fuzz::check(shown == "\"" + text + "\"", "safe does not quote a fixed label");
    // Cuts out what stands between "<" and " chars>", which take 8 characters together: "<12
    // chars>" has 10, so 2 are kept, "12". Below 8 the unsigned subtraction would wrap, so the
    // count is left empty and the check fails.
    auto count = std::string_view(shown).substr(1, shown.size() < 8 ? 0 : shown.size() - 8);
    fuzz::check(
        shown.starts_with("<") && shown.ends_with(" chars>") && !count.empty() &&
            std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; }),
        "safe gives back more than a length: " + shown);
}

void checkEveryText(const nlohmann::json& tree) {
    // The walk keeps its own stack, since recursion could exhaust the call stack on deeply nested
    // input. The pointers lead into the tree, which must not change meanwhile.
    std::vector<const nlohmann::json*> pending{&tree};
    while (!pending.empty()) {
        const auto* node = pending.back();
        pending.pop_back();
        if (node->is_string()) checkSafe(node->get<std::string>());
        // Member names are tried as well as string values; an object's values are pushed below.
        if (node->is_object())
            for (auto& [name, member] : node->items()) checkSafe(name);
        if (node->is_structured())
            for (const auto& child : *node) pending.push_back(&child);
    }
}

void checkReport(const std::string& report) {
    fuzz::check(!report.empty() && !report.ends_with('\n'), "the report ends in a line feed");
    // The check above ruled out a final line feed, so the last line is the one without a feed: two
    // feeds mean three lines.
    auto lines = static_cast<std::size_t>(std::count(report.begin(), report.end(), '\n')) + 1;
    fuzz::check(lines <= reportLineLimit,
                "the report has " + std::to_string(lines) + " lines, more than its limit");
}

void checkBars(const std::vector<legacy::LegacyBar>& bars) {
    for (const auto& bar : bars) {
        fuzz::check(!bar.items.empty(), "a bar without items");
        fuzz::check(bar.items.size() == bar.titles.size(),
                    "a bar's items and titles differ in number");
        for (std::size_t i = 0; i < bar.items.size(); ++i) {
            fuzz::check(bar.items[i].width > 1 && bar.items[i].height > 1, "a sliver is an item");
            // Items may share a left edge; only a step back to the left fails.
            fuzz::check(i == 0 || bar.items[i - 1].minX() <= bar.items[i].minX(),
                        "a bar's items are not left to right");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = fuzz::bytesOf(data, size);
    // The raw bytes are tried before parsing, so input that is not JSON still exercises safe.
    checkSafe(std::string(bytes));
    auto tree = fuzz::jsonOf(bytes);
    if (!tree) return 0;
    fuzz::removeSlowAnswers(*tree);
    // This must come before the host is given its world, as the tree is moved into that.
    checkEveryText(*tree);
    auto& host = fuzz::hostWith({{"accessibilityTrusted", true},
                                 {"runningApplications",
                                  {{{"pid", 300},
                                    {"bundleIdentifier", "com.apple.dock"},
                                    {"accessibility", std::move(*tree)}}}}});

    checkBars(fuzz::atBoundary("legacySpacesBars",
                               [&] { return legacy::legacySpacesBars(host, false); }));
    checkReport(fuzz::atBoundary("legacyDump", [&] { return legacy::legacyDump(host, false); }));
    return 0;
}
