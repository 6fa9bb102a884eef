// What the program writes into the window manager's list, and what it puts back.
#include "platform/x11/names/names_before_sharing.h"

#include <gtest/gtest.h>

#include "platform/x11/names/names_before_file.h"

namespace {

using Names = std::vector<std::string>;
using x11::NameBefore;
using x11::NamesBefore;

// Every row hands shareNames the window manager's current list, the names wanted now and the
// memory of earlier writes, then checks the new list and the new memory. A remembered original
// returns only while its entry still holds what was written; an entry changed since, like "Chat"
// over "Mail", is left and forgotten.
TEST(NamesBeforeSharing, RemembersWhatWasThereAndPutsItBack) {
    const NamesBefore none;
    const struct {
        const char* what;
        Names present;
        // Keyed by index from 0, so {1, "Mail"} replaces "two". An index missing here but present
        // in the memory means the name was withdrawn.
        x11::GivenNames given;
        // Index to a pair: what the list held before, then what was written over it. An absent
        // first half means the list had no such entry, which is not the same as an empty one: the
        // former is trimmed off the end, the latter comes back as "".
        NamesBefore remembered;
        Names list;
        NamesBefore rememberedAfter;
    } cases[] = {
        {"named: the others stay, those past the count too",
         {"one", "two", "three", "four", "five"},
         {{1, "Mail"}},
         none,
         {"one", "Mail", "three", "four", "five"},
         {{1, {"two", "Mail"}}}},
        {"renamed: the window manager's name stays remembered",
         {"one", "Mail"},
         {{1, "Web"}},
         {{1, {"two", "Mail"}}},
         {"one", "Web"},
         {{1, {"two", "Web"}}}},
        {"cleared: its name comes back",
         {"one", "Mail", "three"},
         {},
         {{1, {"two", "Mail"}}},
         {"one", "two", "three"},
         none},
        {"switched off: every name comes back",
         {"Mail", "Web", "three"},
         {},
         {{0, {"one", "Mail"}}, {1, {"two", "Web"}}},
         {"one", "two", "three"},
         none},
        {"an original that was empty comes back empty",
         {"one", "Mail", "three"},
         {},
         {{1, {"", "Mail"}}},
         {"one", "", "three"},
         none},
        {"named past the end: absent before, padded between",
         {"one"},
         {{2, "Web"}},
         none,
         {"one", "", "Web"},
         {{2, {std::nullopt, "Web"}}}},
        {"an absent original goes, with the empty entries it leaves at the end",
         {"one", "", "Web"},
         {},
         {{2, {std::nullopt, "Web"}}},
         {"one"},
         none},
        {"an absent original in the middle leaves an empty entry",
         {"one", "Web", "three"},
         {{2, "three"}},
         {{1, {std::nullopt, "Web"}}},
         {"one", "", "three"},
         {{2, {"three", "three"}}}},
        {"count shrinks: the desktop gone gets its name back",
         {"one", "two", "Mail", "Web"},
         {{2, "Mail"}},
         {{2, {"three", "Mail"}}, {3, {"four", "Web"}}},
         {"one", "two", "Mail", "four"},
         {{2, {"three", "Mail"}}}},
        {"count grows and the list was reset: names written again, the first originals kept",
         {"Workspace 1", "Workspace 2", "Workspace 3", "Workspace 4", "Workspace 5"},
         {{1, "Mail"}},
         {{1, {"Workspace 2", "Mail"}}},
         {"Workspace 1", "Mail", "Workspace 3", "Workspace 4", "Workspace 5"},
         {{1, {"Workspace 2", "Mail"}}}},
        {"renamed by a pager since: its name is left",
         {"one", "Chat"},
         {},
         {{1, {"two", "Mail"}}},
         {"one", "Chat"},
         none},
        {"the list lost the entry since: nothing to put back",
         {"one"},
         {},
         {{1, {"two", "Mail"}}},
         {"one"},
         none},
    };
    for (const auto& c : cases) {
        // For {"one", "", "Web"} with {2, {absent, "Web"}} and nothing given, "Web" matches what
        // was written, so it goes, and the empty padding before it goes too, leaving {"one"}.
        auto shared = x11::shareNames(c.present, c.given, c.remembered);
        EXPECT_EQ(shared.list, c.list) << c.what;
        EXPECT_EQ(shared.remembered, c.rememberedAfter) << c.what;
    }
}

// The list cuts a name at a NUL; remembered whole, it would never match the list again and the
// window manager's name would never come back.
TEST(NamesBeforeSharing, ANameHoldingANulIsRememberedAsTheListHoldsIt) {
    // The length of 5 is needed: built from the literal alone, the string would stop at the NUL
    // and hold just "Ma".
    auto shared = x11::shareNames({"one"}, {{0, std::string("Ma\0il", 5)}}, {});
    EXPECT_EQ(shared.remembered, (NamesBefore{{0, {"one", "Ma"}}}));
    // Joining and splitting again passes the names through the list's own format, so the second
    // call compares with what a reader would get back.
    auto cleared = x11::shareNames(x11::splitDesktopNames(x11::joinDesktopNames(shared.list)), {},
                                   shared.remembered);
    EXPECT_EQ(cleared.list, Names{"one"});
}

TEST(NamesBeforeSharing, TheFileReadsBackWhatWasWrittenAndSkipsWhatItCannotRead) {
    // One entry for each kind of original: a plain name, an absent one and an empty one, with a
    // gap in the indexes and a name outside ASCII. Absent and empty must stay distinct in the
    // text.
    const NamesBefore names{
        {0, {"desktop 1", "Mail"}}, {4, {std::nullopt, "Code ✎"}}, {7, {"", "Web"}}};
    EXPECT_EQ(x11::namesBeforeFromText(x11::namesBeforeText(names)), names);
    EXPECT_EQ(x11::namesBeforeFromText(x11::namesBeforeText({})), NamesBefore{});

    // Unreadable text as a whole gives an empty memory, while a bad entry is dropped alone: in the
    // last row 1 and 2 go, and 3 stays because a null "before" stands for an absent original.
    const struct {
        const char* what;
        std::string text;
        NamesBefore names;
    } cases[] = {
        {"not JSON", "{", {}},
        {"not an object", "[1]", {}},
        {"a key that is no index", R"({"x": {"before": "a", "written": "b"}, "-1": {}})", {}},
        {"wrong types entry by entry",
         R"({"1": {"before": 3, "written": "b"}, "2": {"before": "a"},
             "3": {"before": null, "written": "c"}})",
         {{3, {std::nullopt, "c"}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(x11::namesBeforeFromText(c.text), c.names) << c.what;
}

}  // namespace
