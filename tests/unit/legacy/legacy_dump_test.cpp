// The accessibility report: what it shows of the tree, what it hides, and where it stops;
// texts in it shown only by their length in characters.
#include "legacy/legacy_dump.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "legacy/grapheme_count.h"
#include "platform/sim/sim_host.h"
#include "support/files.h"
#include "unit/legacy/dock_worlds.h"

namespace {

using nlohmann::json;
using namespace dock_worlds;

TEST(SafeText, FixedLabelsQuotedEverythingElseOnlyByLength) {
    // An absent text and an empty one give the same dash, so the report does not tell them apart.
    struct Case {
        std::optional<std::string> text;
        std::string shown;
    };
    // The match is exact and covers the whole text. "Add Desktop" and "add desktop" are fixed
    // labels but "Add desktop" is not, and the trailing space in "Desktop 3 " is enough to reduce
    // it to a length.
    const Case cases[] = {
        {std::nullopt, "-"},
        {"", "-"},
        {"Desktop 12", "\"Desktop 12\""},
        {"Mission Control", "\"Mission Control\""},
        {"Spaces Bar", "\"Spaces Bar\""},
        {"add desktop", "\"add desktop\""},
        {"Add Desktop", "\"Add Desktop\""},
        {"Add desktop", "<11 chars>"},
        {"Desktop", "<7 chars>"},
        {"Desktop 3 ", "<10 chars>"},
        {"Mail", "<4 chars>"},
        // Characters as a person sees them, not bytes or code points.
        {"Cafe\u0301 \U0001F44D\U0001F3FD", "<6 chars>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(legacy::safe(c.text), c.shown) << c.text.value_or("(absent)");
}

TEST(GraphemeCount, CountsWhatAPersonSeesAsOneCharacter) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t count;
    };
    // Regional indicators pair up from the left: four make two flags, while three make one flag
    // and one left over. A joiner merges only emoji, so "a" and "b" around one still count as two.
    const Case cases[] = {
        {"empty", "", 0},
        {"ASCII", "Mail 12", 7},
        {"a combining accent", "Cafe\u0301", 4},
        {"two combining marks on one letter", "a\u0323\u0302b", 2},
        {"Thai vowel and tone mark", "\u0E17\u0E35\u0E48", 1},
        {"kana with a combining voiced mark", "\u304B\u3099", 1},
        {"a syllable of conjoining jamo", "\u1112\u1161\u11AB", 1},
        {"carriage return and line feed", "\r\n", 1},
        {"a joiner between letters joins nothing", "a\u200Db", 2},
        {"thumb with a skin tone", "\U0001F44D\U0001F3FD", 1},
        {"two flags", "\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", 2},
        {"a lone regional indicator", "\U0001F1EB", 1},
        {"a flag and a lone regional indicator", "\U0001F1EB\U0001F1F7\U0001F1E9", 2},
        {"a family joined by zero-width joiners", "\U0001F468\u200D\U0001F469\u200D\U0001F467", 1},
        {"a heart with its emoji presentation", "\u2764\uFE0F!", 2},
        // Each ill-formed byte is a replacement character of its own.
        {"a stray byte", "a\xFFz", 3},
        {"stray continuation bytes", "\x80\x80", 2},
        {"a cut-off sequence", "\xE3\x81", 2},
        {"an overlong slash", "\xC0\xAF", 2},
        {"an encoded surrogate", "\xED\xA0\x80", 3},
        {"past the last code point", "\xF4\x90\x80\x80", 4},
        {"a combining accent after a stray byte", "\xFF\u0301", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(legacy::graphemeCount(c.text), c.count) << c.what;
}

TEST(SafeText, ALongRunOfDigitsIsStillOneLabel) {
    // Long enough to overflow the stack of a matcher that recurses once per character.
    std::string title = "Desktop " + std::string(100000, '7');
    EXPECT_EQ(legacy::safe(title), "\"" + title + "\"");
    // "Desktop " is 8 characters and the digits are 100000, so the added x makes 100009. The match
    // has to fail at the very last character without running out of stack either.
    EXPECT_EQ(legacy::safe(title + "x"), "<100009 chars>");
}

class DumpTest : public testing::Test {
protected:
    // Each call replaces the host, so one test can dump several worlds in turn. The host is kept
    // in the fixture rather than in a local variable, and it uses the fixture's folder as its
    // home.
    std::string dumpOf(json world) {
        sim::HostOptions options;
        options.home = home.path().string();
        options.world = std::move(world);
        host = sim::makeHost(options);
        return legacy::legacyDump(*host, false);
    }
    // std::getline gives no extra entry for a line feed at the very end, so a count from here
    // cannot reveal one; a test that cares has to look at the last character of the report itself.
    static std::vector<std::string> lines(const std::string& report) {
        std::vector<std::string> found;
        std::istringstream in(report);
        for (std::string line; std::getline(in, line);) found.push_back(line);
        return found;
    }

    // Declared before `host` so that it is destroyed after it: members go in reverse order, and
    // the host's home must outlast the host.
    testsupport::TemporaryFolder home{"legacy-dump"};
    std::unique_ptr<sim::SimHost> host;
};

// The title "Secret mail" lies under mc.windows and must not appear in any form, not even as a
// length. That group still counts as one of its parent's two kids. The child without a role shows
// up as ?(-) in the top line but gets no line of its own.
TEST_F(DumpTest, OneLinePerElementWithTheWindowsLeftUnread) {
    json windows = {{"AXIdentifier", "mc.windows"},
                    {"AXRole", "AXGroup"},
                    {"AXChildren", {item(0, 0, 10, 10, "Secret mail")}}};
    json display = group(
        "mc.display",
        {windows, list({item(100.7, 10, 80.2, 40.9, "Desktop 1"), item(200, 10, 80, 40, "Inbox")},
                       json{90, 0, 400, 60})});
    display["AXSubrole"] = "AXMissionControl";
    display["AXDescription"] = "Mission Control";
    json nobody = {{"AXTitle", "not listed"}};
    auto report = dumpOf(dockWorld({display, nobody}));
    EXPECT_EQ(report,
              "dock top-level: AXGroup(mc.display) ?(-)\n"
              "AXGroup/AXMissionControl id=mc.display title=- desc=\"Mission Control\" "
              "[no frame] kids=2\n"
              "  mc.windows (not read)\n"
              "  AXList/- id=mc.spaces.list title=- desc=- [90,0 400x60] kids=2\n"
              "    AXButton/- id=- title=\"Desktop 1\" desc=- [100,10 80x40] kids=0\n"
              "    AXButton/- id=- title=<5 chars> desc=- [200,10 80x40] kids=0");
}

TEST_F(DumpTest, StopsSevenLevelsDownAndAtTwoHundredSixtyLines) {
    // The tree goes far deeper than the report: ten nested groups under "mc", with an empty
    // element inside them.
    auto deep = lines(
        dumpOf(dockWorld(json::array({group("mc", json::array({nested(10, json::object())}))}))));
    // The top line, then depths 0 to 6.
    ASSERT_EQ(deep.size(), 8u);
    // Two spaces per level, so the twelve here mean depth 6. Searching with rfind from position 0
    // tests for a prefix.
    EXPECT_EQ(deep.back().rfind("            AXGroup", 0), 0u);

    // Unlimited, this tree would take 402 lines: the top line, the group and its 400 children.
    json wide = json::array();
    for (int i = 0; i < 400; ++i) wide.push_back(item(i, 0, 10, 10, "x"));
    auto report = dumpOf(dockWorld(json::array({group("mc", wide)})));
    EXPECT_EQ(lines(report).size(), 260u);
    EXPECT_NE(report.back(), '\n');
}

// U+0085 is two bytes in UTF-8, C2 85, but comes out as the single escape \x85: escaping works on
// characters, not on bytes. It counts as a control character although it lies outside ASCII.
TEST_F(DumpTest, ControlCharactersInRolesAndIdentifiersAreEscaped) {
    json odd = {{"AXRole", "AX\nGroup"},
                {"AXSubrole", "Sub\trole"},
                {"AXIdentifier", "mc\r\x01\xC2\x85x"},
                {"AXChildren", json::array({item(1, 2, 3, 4, "Desktop 1")})}};
    EXPECT_EQ(dumpOf(dockWorld(json::array({odd}))),
              "dock top-level: AX\\nGroup(mc\\r\\x01\\x85x)\n"
              "AX\\nGroup/Sub\\trole id=mc\\r\\x01\\x85x title=- desc=- [no frame] kids=1\n"
              "  AXButton/- id=- title=\"Desktop 1\" desc=- [1,2 3x4] kids=0");

    // Line feeds in every field still leave the report within its lines.
    json wide = json::array();
    // Left unescaped, each of these elements would spread over several lines, and a limit that
    // counts elements would let the report grow past 260 lines.
    for (int i = 0; i < 400; ++i) {
        json element = item(i, 0, 10, 10, "x");
        element["AXRole"] = "\n\n";
        element["AXIdentifier"] = "\n";
        wide.push_back(element);
    }
    auto report = dumpOf(dockWorld(json::array({group("mc", wide)})));
    EXPECT_EQ(lines(report).size(), 260u);
}

TEST_F(DumpTest, WithoutPermissionOrDockOneLine) {
    // The Dock is present in this world, so the answer shows that the missing permission is what
    // decides.
    EXPECT_EQ(dumpOf(dockWorld(json::array({group("mc", {})}), false)),
              "dump: Accessibility is not allowed");
    EXPECT_EQ(dumpOf(json{{"accessibilityTrusted", true}}), "dump: Dock not found");
}

}  // namespace
