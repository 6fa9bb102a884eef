#include "legacy/legacy_dump.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "labels/ax_attributes.h"
#include "legacy/dock_tree.h"
#include "legacy/grapheme_count.h"
#include "legacy/report_text.h"
#include "model/control_escapes.h"

namespace legacy {

namespace {

using platform::Accessibility;
using platform::AXElementRef;

constexpr int depthLimit = 7;
constexpr std::size_t lineLimit = 260;
constexpr char windowsID[] = "mc.windows";

// A role or identifier as written: another process chooses it, so a line feed inside must not
// add a line to the report.
std::string fieldText(const std::optional<std::string>& text, const char* absent) {
    return text ? model::escapingControlCharacters(*text) : absent;
}

void walk(Accessibility& ax, const AXElementRef& element, int depth,
          std::vector<std::string>& lines) {
    if (depth == depthLimit || lines.size() >= lineLimit) return;
    auto id = labels::stringAttribute(ax, element, "AXIdentifier");
    std::string indentation(static_cast<std::size_t>(depth) * 2, ' ');
    // The windows shown in Mission Control carry the user's titles: they stay unread.
    if (id == windowsID) {
        lines.push_back(indentation + windowsID + " (not read)");
        return;
    }
    auto frame = axFrame(ax, element);
    std::string frameText = frame ? rectText(*frame) : "no frame";
    auto kids = labels::children(ax, element);
    lines.push_back(indentation + fieldText(labels::stringAttribute(ax, element, "AXRole"), "?") +
                    "/" + fieldText(labels::stringAttribute(ax, element, "AXSubrole"), "-") +
                    " id=" + fieldText(id, "-") +
                    " title=" + safe(labels::stringAttribute(ax, element, "AXTitle")) +
                    " desc=" + safe(labels::stringAttribute(ax, element, "AXDescription")) + " [" +
                    frameText + "] kids=" + std::to_string(kids.size()));
    for (const auto& child : kids)
        if (const AXElementRef* next = child.element()) walk(ax, *next, depth + 1, lines);
}

// Mission Control's own labels, matched whole and case-sensitively: "Desktop " and ASCII
// digits, or one of the fixed words. By hand, not by std::regex: its matcher recurses once per
// character, and a long run of digits in a title overflowed the stack.
bool isFixedLabel(std::string_view text) {
    static constexpr std::string_view words[] = {"Mission Control", "Spaces Bar", "add desktop",
                                                 "Add Desktop"};
    if (std::find(std::begin(words), std::end(words), text) != std::end(words)) return true;
    constexpr std::string_view desktop = "Desktop ";
    if (!text.starts_with(desktop) || text.size() == desktop.size()) return false;
    auto digits = text.substr(desktop.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string safe(const std::optional<std::string>& text) {
    if (!text || text->empty()) return "-";
    if (isFixedLabel(*text)) return "\"" + *text + "\"";
    // Appended piece by piece: g++ 12 in Release reports a false -Wrestrict overlap for a
    // literal prepended to a temporary string.
    std::string counted = "<";
    counted += std::to_string(graphemeCount(*text));
    counted += " chars>";
    return counted;
}

std::string legacyDump(platform::Host& host, bool forced) {
    auto& ax = host.accessibility();
    if (!ax.isProcessTrusted()) return "dump: Accessibility is not allowed";
    auto dock = dockElement(host, forced);
    if (!dock) return "dump: Dock not found";

    std::string top = "dock top-level: ";
    bool first = true;
    for (const auto& child : labels::children(ax, *dock)) {
        if (!first) top += ' ';
        top += fieldText(labels::stringAttribute(ax, child, "AXRole"), "?");
        top += '(';
        top += fieldText(labels::stringAttribute(ax, child, "AXIdentifier"), "-");
        top += ')';
        first = false;
    }
    std::vector<std::string> lines{top};
    for (const auto& root : missionControlRoots(ax, *dock)) walk(ax, root, 0, lines);

    std::string report;
    for (const auto& line : lines) report += (report.empty() ? "" : "\n") + line;
    return report;
}

}  // namespace legacy
