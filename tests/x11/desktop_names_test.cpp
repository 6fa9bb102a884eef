// The desktop names list as window managers write it, and the list the program writes back.
#include "platform/x11/ewmh/desktop_names.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using Names = std::vector<std::string>;

// A NUL ends a name, and a last name without one still counts. So "A\0\0" holds two names, "A" and
// an empty one, and a lone NUL holds one empty name, while no bytes hold none.
TEST(DesktopNames, SplitsByLengthWhateverTheLastNulSays) {
    // The s suffix keeps the bytes after the first NUL. Without it "Mail\0Web" would reach the
    // string as "Mail".
    const struct {
        const char* what;
        std::string bytes;
        Names names;
    } cases[] = {
        {"no property", "", {}},
        {"NUL after every name", "Mail\0Code ✎\0Web\0"s, {"Mail", "Code ✎", "Web"}},
        {"no final NUL", "Workspace 1\0Workspace 2"s, {"Workspace 1", "Workspace 2"}},
        {"one name without its NUL", "Mail", {"Mail"}},
        {"an empty name between", "A\0\0C\0"s, {"A", "", "C"}},
        {"an empty name last", "A\0\0"s, {"A", ""}},
        {"only an empty name", "\0"s, {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(x11::splitDesktopNames(c.bytes), c.names) << c.what;
}

TEST(DesktopNames, JoinsWithANulAfterEveryNameAndReadsBackTheSame) {
    const Names names{"Mail", "", "Code ✎"};
    EXPECT_EQ(x11::joinDesktopNames(names), "Mail\0\0Code ✎\0"s);
    EXPECT_EQ(x11::splitDesktopNames(x11::joinDesktopNames(names)), names);
    // No names give no bytes, since a lone NUL would read back as one empty name.
    EXPECT_EQ(x11::joinDesktopNames({}), "");
}

TEST(DesktopNames, ANameHoldingANulCannotShiftTheNamesAfterIt) {
    // The name is cut at its NUL. Written whole, "Mail\0Spoof" would read back as two names and
    // move "Web" from index 1 to index 2.
    EXPECT_EQ(x11::splitDesktopNames(x11::joinDesktopNames({"Mail\0Spoof"s, "Web"})),
              (Names{"Mail", "Web"}));
}

TEST(DesktopNames, WriteBackReplacesOnlyTheGivenEntries) {
    const Names fourDesktops{"desktop 1", "desktop 2", "desktop 3", "desktop 4"};
    // The given keys count from zero, so {1, "Code"} replaces "desktop 2". The result is as long
    // as the present list or the highest key plus one, whichever is more: key 3 over one name
    // gives four entries, with indexes 1 and 2 empty. A given empty name is written like any other
    // and clears its entry.
    const struct {
        const char* what;
        Names present;
        x11::GivenNames given;
        Names written;
    } cases[] = {
        {"nothing given", fourDesktops, {}, fourDesktops},
        {"one in the middle",
         fourDesktops,
         {{1, "Code"}},
         {"desktop 1", "Code", "desktop 3", "desktop 4"}},
        {"first and last",
         fourDesktops,
         {{0, "Mail"}, {3, "Chat"}},
         {"Mail", "desktop 2", "desktop 3", "Chat"}},
        {"entries past the count are kept",
         {"A", "B", "C", "D", "E", "F"},
         {{0, "Mail"}},
         {"Mail", "B", "C", "D", "E", "F"}},
        {"past a shorter list, padded with unnamed entries",
         {"A"},
         {{3, "Chat"}},
         {"A", "", "", "Chat"}},
        {"no list yet", {}, {{0, "Mail"}, {1, "Web"}}, {"Mail", "Web"}},
        {"an empty name given",
         fourDesktops,
         {{2, ""}},
         {"desktop 1", "desktop 2", "", "desktop 4"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(x11::mergeDesktopNames(c.present, c.given), c.written) << c.what;
}

}  // namespace
