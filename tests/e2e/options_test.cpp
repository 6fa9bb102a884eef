// Every command-line option's output, exit status and the store files it leaves.
#include <gtest/gtest.h>

#include <regex>

#include "korvel_run.h"

namespace {

using nlohmann::json;

// Two displays; the first shows desktop 1 and holds a full-screen editor.
json twoDisplays() {
    // Desktops are numbered across displays and the full-screen space takes no number, so U1, U2
    // and U3 are desktops 1, 2 and 3. F1 is known by its application's bundle identifier instead
    // of its uuid.
    return {
        {"managedDisplaySpaces",
         {{{"Display Identifier", "Main"},
           {"Current Space", {{"uuid", "U1"}}},
           {"Spaces",
            {{{"uuid", "U1"}, {"type", 0}},
             {{"uuid", "U2"}, {"type", 0}},
             {{"uuid", "F1"},
              {"type", 4},
              {"pid", 700},
              {"TileLayoutManager", {{"TileSpaces", {{{"appName", "Editor"}}}}}}}}}},
          {{"Display Identifier", "D2"},
           {"Current Space", {{"uuid", "U3"}}},
           {"Spaces", {{{"uuid", "U3"}}}}}}},
        {"runningApplications",
         {{{"pid", 700}, {"bundleIdentifier", "com.example.editor"}, {"localizedName", "Editor"}}}},
    };
}

// What --list prints for workNames. A space without an entry shows "name=-", while the editor's
// stored empty name shows "name=" with nothing after it.
const std::string listing =
    "Display Main\n"
    "  * Desktop 1  name=Work  id=U1\n"
    "    Desktop 2  name=-  id=U2\n"
    "    Full screen (Editor)  name=  id=app:com.example.editor\n"
    "Display D2\n"
    "  * Desktop 3  name=-  id=U3\n";

const std::string noSuchDesktop = "No such desktop\n";

// One command line with the store files before and after it. An absent "before" means that no file
// is written for the case.
struct OptionCase {
    std::vector<std::string> arguments;
    std::optional<json> namesBefore;
    std::optional<json> coloursBefore;
    std::string output;
    int status;
    // Absent: the file must not exist afterwards.
    std::optional<json> namesAfter;
    std::optional<json> coloursAfter;
};

const json workNames = {{"U1", "Work"}, {"app:com.example.editor", ""}};
const json twoNames = {{"U1", "y"}, {"U2", "x"}};
const json twoColours = {{"U1", "blue"}, {"U2", "red"}};

// Words after the desktop number are joined with spaces, and --set without a name removes the
// entry, as does the colour grey. "+1" counts as 1, but "1x", " 1" and "-" are refused, as are 0,
// 4 (there are three desktops) and a number too large for 64 bits. A refused command exits with 1
// and leaves the files as they were: twoNames survives "--set 4", and where there was no file none
// appears. Colour names are case-sensitive, so "Red" brings up the list of colours.
const OptionCase optionCases[] = {
    {{"--list"}, workNames, {}, listing, 0, workNames, {}},
    {{"--list", "--set", "1", "x"}, workNames, {}, listing, 0, workNames, {}},
    {{"--set", "3", "Deep", "Work"}, {}, {}, "", 0, json{{"U3", "Deep Work"}}, {}},
    {{"--set", "+1", "Mail"}, twoNames, {}, "", 0, json{{"U1", "Mail"}, {"U2", "x"}}, {}},
    {{"--set", "2"}, twoNames, {}, "", 0, json{{"U1", "y"}}, {}},
    {{"--clear", "2"}, twoNames, {}, "", 0, json{{"U1", "y"}}, {}},
    {{"--clear", "1", "ignored", "words"}, twoNames, {}, "", 0, json{{"U2", "x"}}, {}},
    {{"--set", "x", "Name"}, {}, {}, noSuchDesktop, 1, {}, {}},
    {{"--set", "0", "Name"}, {}, {}, noSuchDesktop, 1, {}, {}},
    {{"--set", "4", "Name"}, twoNames, {}, noSuchDesktop, 1, twoNames, {}},
    {{"--set", "1x", "Name"}, {}, {}, noSuchDesktop, 1, {}, {}},
    {{"--set", "-", "Name"}, {}, {}, noSuchDesktop, 1, {}, {}},
    {{"--set", " 1", "Name"}, {}, {}, noSuchDesktop, 1, {}, {}},
    {{"--set", "99999999999999999999", "Name"}, {}, {}, noSuchDesktop, 1, {}, {}},
    {{"--set"}, {}, {}, noSuchDesktop, 1, {}, {}},
    {{"--clear"}, {}, {}, noSuchDesktop, 1, {}, {}},
    {{"--set-key", "app:com.other", "Deep", "Work"},
     twoNames,
     {},
     "",
     0,
     json{{"U1", "y"}, {"U2", "x"}, {"app:com.other", "Deep Work"}},
     {}},
    {{"--colour-key", "U1", "teal"},
     {},
     twoColours,
     "",
     0,
     {},
     json{{"U1", "teal"}, {"U2", "red"}}},
    {{"--colour-key", "U1", "grey"}, {}, twoColours, "", 0, {}, json{{"U2", "red"}}},
    {{"--colour-key", "U1", "Red"},
     {},
     {},
     "Colours: grey, red, orange, gold, green, teal, blue, purple, pink\n",
     1,
     {},
     {}},
    {{"--login-status"}, {}, {}, "open at login: off\n", 0, {}, {}},
};

// Quotes each argument, so that a case such as ' 1' can be told from '1' in a failure message.
std::string describe(const std::vector<std::string>& arguments) {
    std::string text;
    for (auto& argument : arguments) text += " '" + argument + "'";
    return text;
}

void expectFile(const std::filesystem::path& path, const std::optional<json>& expected) {
    if (!expected) {
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
        return;
    }
    // A file that is missing or is not JSON reads as absent, which differs from any expected value
    // and fails here.
    EXPECT_EQ(e2e::readJSON(path), expected) << path;
}

TEST(Options, OutputStatusAndStoreFiles) {
    for (auto& option : optionCases) {
        SCOPED_TRACE(describe(option.arguments));
        // A new home for each case, so no store file carries over into the next one.
        e2e::KorvelRun korvel;
        korvel.setWorld(twoDisplays());
        if (option.namesBefore) e2e::writeFile(korvel.namesFile(), option.namesBefore->dump());
        if (option.coloursBefore)
            e2e::writeFile(korvel.coloursFile(), option.coloursBefore->dump());

        auto result = korvel.run(option.arguments);

        EXPECT_EQ(result.output, option.output) << result.errors;
        EXPECT_EQ(result.exitStatus, option.status) << result.errors;
        expectFile(korvel.namesFile(), option.namesAfter);
        expectFile(korvel.coloursFile(), option.coloursAfter);
    }
}

TEST(Options, ListWithoutDisplaysPrintsNothing) {
    e2e::KorvelRun korvel;
    // The world is still the empty object from the constructor, so there is no display to list.
    auto result = korvel.run({"--list"});
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.exitStatus, 0);
}

// The home then comes from the password database, which the command cannot ask itself.
TEST(Options, ListWorksWithoutHome) {
    e2e::KorvelRun korvel;
    korvel.setWorld(twoDisplays());
    // An empty override removes HOME from the environment altogether instead of passing it on
    // blank.
    korvel.overrides["HOME"] = "";
    auto result = korvel.run({"--list"});
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    // The match stops at "name=" because the store then read is not the one in this test's home,
    // so the name is unknown.
    EXPECT_NE(result.output.find("  * Desktop 1  name="), std::string::npos) << result.output;
}

TEST(Options, SavedFilesAndTheFolderArePrivate) {
    e2e::KorvelRun korvel;
    korvel.setWorld(twoDisplays());
    e2e::writeFile(korvel.storeFolder() / "status.txt", "trusted\n");
    std::filesystem::permissions(korvel.storeFolder(), std::filesystem::perms(0755));
    // The loose modes are set explicitly, so the starting point does not depend on the umask of
    // whoever runs the tests.
    std::filesystem::permissions(korvel.storeFolder() / "status.txt", std::filesystem::perms(0644));

    EXPECT_EQ(korvel.run({"--set", "1", "Mail"}).exitStatus, 0);
    EXPECT_EQ(korvel.run({"--colour-key", "U1", "blue"}).exitStatus, 0);

    EXPECT_EQ(e2e::fileMode(korvel.storeFolder()), 0700u);
    // Covers status.txt too, which neither command was asked to change: its 0644 must have become
    // 0600 along with the files just saved.
    for (auto& entry : std::filesystem::directory_iterator(korvel.storeFolder()))
        EXPECT_EQ(e2e::fileMode(entry.path()), 0600u) << entry.path();
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(e2e::readJSON(korvel.namesFile()), (json{{"U1", "Mail"}}));
    EXPECT_EQ(e2e::readJSON(korvel.coloursFile()), (json{{"U1", "blue"}}));
}

TEST(Options, FailedSaveIsReportedAndChangesNothing) {
    e2e::KorvelRun korvel;
    korvel.setWorld(twoDisplays());
    // A file where the store folder belongs.
    e2e::writeFile(korvel.storeFolder(), "in the way");
    const std::vector<std::string> edits[] = {
        {"--set", "1", "Mail"},
        {"--clear", "1"},
        {"--set-key", "U1", "Mail"},
        {"--colour-key", "U1", "blue"},
    };
    // All edits share one home, so each also meets whatever the failed edit before it left behind.
    for (auto& arguments : edits) {
        SCOPED_TRACE(describe(arguments));
        auto result = korvel.run(arguments);
        EXPECT_TRUE(result.output.starts_with("could not save: ")) << result.output;
        EXPECT_GT(result.output.size(), std::string("could not save: \n").size());
        // The first newline has to be the last character, so a reason that spans lines fails.
        EXPECT_EQ(result.output.find('\n'), result.output.size() - 1) << "one line";
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(e2e::readFile(korvel.storeFolder()), "in the way");
    }
}

TEST(Options, AnUnreadableStoreFileIsKeptBeforeItIsReplaced) {
    // Valid JSON, but C is a number where the others are strings. That one value makes the whole
    // file unreadable: A and B are not carried over, and only the backup copy still holds them.
    const std::string unreadable = R"({"A": "Work", "B": "Mail", "C": 3})";
    struct Case {
        std::vector<std::string> arguments;
        std::string file;
        json after;
    };
    // Clearing a desktop replaces the file as well, leaving an empty object and not a missing
    // file.
    const Case cases[] = {
        {{"--set-key", "D", "Home"}, "names.json", {{"D", "Home"}}},
        {{"--set", "1", "Home"}, "names.json", {{"U1", "Home"}}},
        {{"--clear", "1"}, "names.json", json::object()},
        {{"--colour-key", "D", "blue"}, "colours.json", {{"D", "blue"}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(describe(c.arguments));
        e2e::KorvelRun korvel;
        korvel.setWorld(twoDisplays());
        auto file = korvel.storeFolder() / c.file;
        e2e::writeFile(file, unreadable);

        auto result = korvel.run(c.arguments);

        EXPECT_EQ(result.exitStatus, 0) << result.errors;
        std::smatch kept;
        auto pattern = std::regex("kept unreadable " + c.file + " as (" + c.file +
                                  R"(\.unreadable-20[0-9]{6}-[0-9]{6})\n)");
        // The whole output must be this single line. Its group gives the backup's file name, which
        // is then opened in the store folder.
        ASSERT_TRUE(std::regex_match(result.output, kept, pattern)) << result.output;
        auto copy = korvel.storeFolder() / kept[1].str();
        EXPECT_EQ(e2e::readFile(copy), unreadable);
        EXPECT_EQ(e2e::fileMode(copy), 0600u);
        EXPECT_EQ(e2e::readJSON(file), c.after);
    }
}

TEST(Options, ListWritesControlCharactersInNamesAndTitlesAsEscapes) {
    e2e::KorvelRun korvel;
    auto world = twoDisplays();
    // The title is set both on the running application and on the tile, so the expected text holds
    // whichever of them the program reads.
    world["runningApplications"][0]["localizedName"] = "Edi\ttor\r";
    world["managedDisplaySpaces"][0]["Spaces"][2]["TileLayoutManager"]["TileSpaces"][0]["appName"] =
        "Edi\ttor\r";
    korvel.setWorld(world);
    // U1's name imitates further lines of the listing. U2's is built with its length, 15, because
    // a plain C string would end at the embedded null after "nul".
    e2e::writeFile(korvel.namesFile(),
                   json{{"U1", "Work\nDisplay Fake\n  * Desktop 9  name=x  id=U9"},
                        {"U2", std::string("bell\x07 nul\0 esc\x1b", 15)},
                        {"U3", "Caf\u00e9 \\n"}}
                       .dump());

    auto result = korvel.run({"--list"});

    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    // Line feed, tab and carriage return become \n, \t and \r, other control characters \x and two
    // hex digits. The é and the backslash in U3's name pass unchanged, so a typed backslash and n
    // looks the same here as an escaped line feed.
    EXPECT_EQ(result.output,
              "Display Main\n"
              "  * Desktop 1  name=Work\\nDisplay Fake\\n  * Desktop 9  name=x  id=U9  id=U1\n"
              "    Desktop 2  name=bell\\x07 nul\\x00 esc\\x1b  id=U2\n"
              "    Full screen (Edi\\ttor\\r)  name=-  id=app:com.example.editor\n"
              "Display D2\n"
              "  * Desktop 3  name=Caf\u00e9 \\n  id=U3\n");
}

TEST(Options, InvalidUtf8ArgumentsAreStoredWithReplacementCharacters) {
    e2e::KorvelRun korvel;
    korvel.setWorld(twoDisplays());
    // A stray byte, a cut-short sequence, a valid emoji, an encoded surrogate (three bytes that
    // are each ill-formed on their own), an overlong slash.
    auto result = korvel.run({"--set-key", "key\xff",
                              "a\xff"
                              "b",
                              "\xe2\x82", "\xf0\x9f\x98\x80", "\xed\xa0\x80", "\xc0\xaf"});
    EXPECT_EQ(result.exitStatus, 0) << result.errors;

    auto names = e2e::readJSON(korvel.namesFile());
    ASSERT_TRUE(names) << "names file is valid JSON";
    // One replacement for the stray byte and one for both bytes of the cut-short sequence, but
    // three for the surrogate and two for the overlong slash. The emoji is kept, and the spaces
    // are those that join the arguments.
    EXPECT_EQ(*names,
              (json{{"key\uFFFD", "a\uFFFDb \uFFFD \U0001F600 \uFFFD\uFFFD\uFFFD \uFFFD\uFFFD"}}));

    // A desktop named that way lists as valid text too.
    EXPECT_EQ(korvel.run({"--set", "2", "\xfe"}).exitStatus, 0);
    EXPECT_NE(korvel.run({"--list"}).output.find("Desktop 2  name=\uFFFD  id=U2\n"),
              std::string::npos);
}

}  // namespace
