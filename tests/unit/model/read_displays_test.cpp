/*
 * Feeds made-up window manager answers to a simulated host and checks the displays and spaces read
 * from them. Small builders produce the JSON for desktops, full-screen spaces and running
 * applications; the tests combine these into a world, read it once and compare whole spaces by
 * key, desktop flag, number and title. Desktops are numbered across displays, while full-screen
 * spaces take their key and title from the application they belong to. Much of the rest pins down
 * what happens when a field is absent or has the wrong type.
 */
#include "model/read_displays.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/sim/sim_host.h"

namespace {

using model::DisplayInfo;
using model::Space;
using nlohmann::json;

std::unique_ptr<platform::Host> hostWith(json world) {
    sim::HostOptions options;
    options.world = std::move(world);
    options.home = testing::TempDir();
    options.clock = std::make_shared<sim::ManualClock>();
    return sim::makeHost(options);
}

// The host is gone by the time a test looks at the result, so the displays returned here must hold
// their own data.
std::vector<DisplayInfo> readDisplaysOf(json world) {
    auto host = hostWith(std::move(world));
    return model::readDisplays(*host);
}

json desktop(const std::string& uuid) {
    return {{"type", 0}, {"uuid", uuid}};
}

// The application can be found in two ways, by the pid or by the name in the first tile. Tests
// give the two different values to see which one is used.
json fullScreen(const std::string& uuid, int pid, const std::string& appName) {
    return {{"type", 4},
            {"uuid", uuid},
            {"pid", pid},
            {"TileLayoutManager", {{"TileSpaces", json::array({{{"appName", appName}}})}}}};
}

// Without a launch date the entry is left out altogether instead of being stored as null.
json app(int pid, const std::string& bundleIdentifier, const std::string& name,
         std::optional<double> launchDate = std::nullopt) {
    json made = {{"pid", pid}, {"bundleIdentifier", bundleIdentifier}, {"localizedName", name}};
    if (launchDate) made["launchDate"] = *launchDate;
    return made;
}

// One display holding exactly these spaces, its identifier "D".
json oneDisplay(json spaces, json extra = json::object()) {
    json display = {{"Display Identifier", "D"}, {"Spaces", std::move(spaces)}};
    // Keys in `extra` are added to the display and replace equal ones. This is how a test supplies
    // "Current Space".
    display.update(extra);
    return json::array({display});
}

TEST(ReadDisplays, AnswersOfTheWrongShapeGiveNoDisplays) {
    struct Case {
        const char* name;
        json world;
    };
    // The list is taken whole or not at all: in the case with a non-dictionary, the first element
    // would be a valid display by itself, yet the 3 beside it leaves no displays.
    const Case cases[] = {
        {"no answer", json::object()},
        {"null", {{"managedDisplaySpaces", nullptr}}},
        {"a string", {{"managedDisplaySpaces", "displays"}}},
        {"a dictionary", {{"managedDisplaySpaces", {{"Spaces", json::array()}}}}},
        {"an empty list", {{"managedDisplaySpaces", json::array()}}},
        {"a list with a non-dictionary",
         {{"managedDisplaySpaces", json::array({{{"Display Identifier", "D"}}, 3})}}},
        {"a list of lists", {{"managedDisplaySpaces", json::array({json::array()})}}},
    };
    for (auto& c : cases) EXPECT_TRUE(readDisplaysOf(c.world).empty()) << c.name;
}

TEST(ReadDisplays, NumbersDesktopsAcrossDisplaysAndKeysEveryForm) {
    // The desktop counter skips full-screen spaces and carries on to the next display: a1, a2 and
    // a4 get 1, 2 and 3, and the two desktops of the second display get 4 and 5. An empty UUID is
    // treated like a missing one.
    json world = {
        {"managedDisplaySpaces",
         json::array({
             {{"Display Identifier", "UUID-A"},
              {"Spaces", json::array({desktop("a1"), desktop("a2"), fullScreen("a3", 501, "Mail"),
                                      desktop("a4"), fullScreen("a5", 501, "Mail")})},
              {"Current Space", {{"uuid", "a2"}}}},
             // No identifier: UUID-less spaces fall back to the "Main" display.
             {{"Spaces", json::array({{{"type", 0}, {"uuid", ""}}, {{"type", 0}}})}},
         })},
        {"runningApplications", json::array({app(501, "com.apple.mail", "Mail")})},
    };
    auto displays = readDisplaysOf(world);

    // This has to stop the test on failure, because the lines below index into the list.
    ASSERT_EQ(displays.size(), 2u);
    EXPECT_EQ(displays[0].identifier, "UUID-A");
    // Keys need not be unique: both full-screen spaces of one application share the key built from
    // its bundle identifier. A number of 0 marks a space that is not a desktop.
    EXPECT_EQ(displays[0].spaces, (std::vector<Space>{
                                      {"a1", true, 1, "Desktop 1"},
                                      {"a2", true, 2, "Desktop 2"},
                                      {"app:com.apple.mail", false, 0, "Mail"},
                                      {"a4", true, 3, "Desktop 3"},
                                      {"app:com.apple.mail", false, 0, "Mail"},
                                  }));
    EXPECT_EQ(displays[0].currentKey, "a2");
    EXPECT_EQ(displays[1].identifier, "Main");
    EXPECT_EQ(displays[1].spaces, (std::vector<Space>{
                                      {"primary:Main", true, 4, "Desktop 4"},
                                      {"primary:Main", true, 5, "Desktop 5"},
                                  }));
    // The second display has no "Current Space" entry, which gives an empty key and not the key of
    // its first space.
    EXPECT_EQ(displays[1].currentKey, "");
}

TEST(ReadDisplays, ADesktopTheWindowManagerNamesShowsThatNameAsItsTitle) {
    struct Case {
        const char* name;
        json entry;
        std::string title;
    };
    // Only text that is not empty replaces the numbered title. The key and the number stay "d1"
    // and 1 in each case, so naming a desktop does not change how it is identified.
    const Case cases[] = {
        {"named", "Mail", "Mail"},        {"beyond ASCII", "Code \u270e", "Code \u270e"},
        {"empty", "", "Desktop 1"},       {"not text", 7, "Desktop 1"},
        {"absent", nullptr, "Desktop 1"},
    };
    for (auto& c : cases) {
        json space = desktop("d1");
        // A null entry stands for leaving the key out, so the "absent" case tests a missing key
        // and not a stored null.
        if (!c.entry.is_null()) space[platform::windowManagerNameKey] = c.entry;
        auto displays =
            readDisplaysOf({{"managedDisplaySpaces", oneDisplay(json::array({space}))}});
        ASSERT_EQ(displays.size(), 1u) << c.name;
        EXPECT_EQ(displays[0].spaces, (std::vector<Space>{{"d1", true, 1, c.title}})) << c.name;
    }
    // A full-screen space keeps its application's name whatever the entry says.
    json mail = fullScreen("f1", 501, "Mail");
    mail[platform::windowManagerNameKey] = "Elsewhere";
    auto displays = readDisplaysOf(
        {{"managedDisplaySpaces", oneDisplay(json::array({mail}))},
         {"runningApplications", json::array({app(501, "com.apple.mail", "Mail")})}});
    EXPECT_EQ(displays[0].spaces[0].title, "Mail");
}

TEST(ReadDisplays, FullScreenSpacesFindTheirApplication) {
    const json mail = app(501, "com.apple.mail", "Mail");
    // Notes is the first tile but the second running application in the case that uses this, so
    // picking Mail would show that the wrong list had set the order.
    const json tiles2 = {
        {"TileSpaces", json::array({{{"appName", "Notes"}}, {{"appName", "Mail"}}})}};
    struct Case {
        const char* name;
        json space;
        json apps;
        std::string key;
        std::string title;
    };
    // The pid is tried first, then the exact name of the first tile, where the earliest launch
    // date wins among equals. An application that is found gives the key "app:" plus its bundle
    // identifier; failing that, the space's UUID is the key, and failing that "primary:" plus the
    // display identifier. The title falls back from the application's name to the tile's name to
    // "Full screen". The last case adds 2^32 to 501: cut to 32 bits it would be 501 again and
    // wrongly find Mail.
    const Case cases[] = {
        {"by pid", fullScreen("u", 501, "Other"), json::array({mail}), "app:com.apple.mail",
         "Mail"},
        {"pid gone, name matches", fullScreen("u", 777, "Mail"), json::array({mail}),
         "app:com.apple.mail", "Mail"},
        {"first of several by name", fullScreen("u", 777, "Mail"),
         json::array({app(10, "first.mail", "Mail"), app(11, "second.mail", "Mail")}),
         "app:first.mail", "Mail"},
        {"of several by name, the one started first, not the one listed first",
         fullScreen("u", 777, "Mail"),
         json::array({app(10, "later.mail", "Mail", 2e9), app(11, "earlier.mail", "Mail", 1e9)}),
         "app:earlier.mail", "Mail"},
        {"names compare exactly", fullScreen("u", 777, "mail"), json::array({mail}), "u", "mail"},
        {"not found, tile name as title", fullScreen("u", 777, "Gone"), json::array({mail}), "u",
         "Gone"},
        {"nothing to go by", {{"type", 4}, {"uuid", "u"}}, json::array({mail}), "u", "Full screen"},
        {"no uuid either", {{"type", 4}}, json::array({mail}), "primary:D", "Full screen"},
        {"found without a bundle identifier", fullScreen("u", 501, "Mail"),
         json::array({{{"pid", 501}, {"localizedName", "Mail"}}}), "u", "Mail"},
        {"found without a name", fullScreen("u", 501, "Tile name"),
         json::array({{{"pid", 501}, {"bundleIdentifier", "com.apple.mail"}}}),
         "app:com.apple.mail", "Tile name"},
        {"split view reads the first tile only",
         {{"type", 4}, {"uuid", "u"}, {"TileLayoutManager", tiles2}},
         json::array({mail, app(502, "com.apple.Notes", "Notes")}),
         "app:com.apple.Notes",
         "Notes"},
        {"empty tile list",
         {{"type", 4}, {"uuid", "u"}, {"TileLayoutManager", {{"TileSpaces", json::array()}}}},
         json::array({mail}),
         "u",
         "Full screen"},
        {"tile list with a non-dictionary",
         {{"type", 4},
          {"uuid", "u"},
          {"TileLayoutManager", {{"TileSpaces", json::array({{{"appName", "Mail"}}, 1})}}}},
         json::array({mail}),
         "u",
         "Full screen"},
        {"tile manager not a dictionary",
         {{"type", 4}, {"uuid", "u"}, {"TileLayoutManager", "Mail"}},
         json::array({mail}),
         "u",
         "Full screen"},
        {"pid as a string counts as absent",
         {{"type", 4}, {"uuid", "u"}, {"pid", "501"}},
         json::array({mail}),
         "u",
         "Full screen"},
        {"pid as a whole real",
         {{"type", 4}, {"uuid", "u"}, {"pid", 501.0}},
         json::array({mail}),
         "app:com.apple.mail",
         "Mail"},
        {"pid beyond 32 bits",
         {{"type", 4}, {"uuid", "u"}, {"pid", 501 + (1LL << 32)}},
         json::array({mail}),
         "u",
         "Full screen"},
    };
    // A malformed tile list is dropped as a whole: with tiles {"Mail", 1} the first tile alone
    // would have led to the Mail application, but the expected key is the plain UUID "u".
    for (auto& c : cases) {
        auto displays =
            readDisplaysOf({{"managedDisplaySpaces", oneDisplay(json::array({c.space}))},
                            {"runningApplications", c.apps}});
        ASSERT_EQ(displays.size(), 1u) << c.name;
        EXPECT_EQ(displays[0].spaces, (std::vector<Space>{{c.key, false, 0, c.title}})) << c.name;
    }
}

TEST(ReadDisplays, TypeIsReadAsAnInteger) {
    struct Case {
        const char* name;
        json type;
        bool isDesktop;
    };
    // A type that is absent or cannot be read as an integer counts as 0, which means a desktop. So
    // 4.0 reads as 4 and is no desktop, while 4.5, "4" and true are not integers and give one. Any
    // other integer, even -1, is not a desktop.
    const Case cases[] = {
        {"null", nullptr, true},        {"zero", 0, true},          {"four", 4, false},
        {"negative", -1, false},        {"whole real", 4.0, false}, {"zero as a real", 0.0, true},
        {"fractional real", 4.5, true}, {"string", "4", true},      {"boolean", true, true},
    };
    for (auto& c : cases) {
        json space = {{"uuid", "u"}, {"type", c.type}};
        auto displays =
            readDisplaysOf({{"managedDisplaySpaces", oneDisplay(json::array({space}))}});
        ASSERT_EQ(displays.size(), 1u) << c.name;
        ASSERT_EQ(displays[0].spaces.size(), 1u) << c.name;
        EXPECT_EQ(displays[0].spaces[0].isDesktop, c.isDesktop) << c.name;
        // The only space is a desktop numbered 1 or a space of another kind, which keeps 0.
        EXPECT_EQ(displays[0].spaces[0].number, c.isDesktop ? 1 : 0) << c.name;
    }
}

TEST(ReadDisplays, WrongTypedDisplayFieldsReadAsAbsent) {
    struct Case {
        const char* name;
        json display;
        std::string identifier;
        std::vector<Space> spaces;
    };
    // A wrong type costs only the field that has it, and the display itself stays in the result. A
    // list of spaces is again all or nothing: the valid desktop "u" is lost because "u2" stands
    // beside it.
    const Case cases[] = {
        {"identifier a number",
         {{"Display Identifier", 7}, {"Spaces", json::array({{{"type", 0}}})}},
         "Main",
         {{"primary:Main", true, 1, "Desktop 1"}}},
        {"spaces a dictionary", {{"Display Identifier", "D"}, {"Spaces", {{"type", 0}}}}, "D", {}},
        {"spaces with a non-dictionary",
         {{"Display Identifier", "D"}, {"Spaces", json::array({desktop("u"), "u2"})}},
         "D",
         {}},
        {"uuid a number",
         {{"Display Identifier", "D"}, {"Spaces", json::array({{{"type", 0}, {"uuid", 12}}})}},
         "D",
         {{"primary:D", true, 1, "Desktop 1"}}},
        {"no spaces", {{"Display Identifier", "D"}}, "D", {}},
    };
    for (auto& c : cases) {
        auto displays = readDisplaysOf({{"managedDisplaySpaces", json::array({c.display})}});
        ASSERT_EQ(displays.size(), 1u) << c.name;
        EXPECT_EQ(displays[0].identifier, c.identifier) << c.name;
        EXPECT_EQ(displays[0].spaces, c.spaces) << c.name;
        EXPECT_EQ(displays[0].currentKey, "") << c.name;
    }
}

TEST(ReadDisplays, CurrentKeyIsTheKeyOfTheCurrentSpace) {
    // The third space has no UUID but a pid that finds Mail, so it shares its key with "f1". It is
    // the one a current space without a UUID is matched to.
    const json spaces = json::array(
        {desktop("d1"), fullScreen("f1", 501, "Mail"), {{"type", 4}, {"pid", 501}}, desktop("d2")});
    const json apps = json::array({app(501, "com.apple.mail", "Mail")});
    struct Case {
        const char* name;
        json current;
        std::string currentKey;
    };
    // The current space is looked up by UUID and the key of the space found is returned, so "f1"
    // becomes "app:com.apple.mail". A UUID that matches none of the spaces is returned as it is,
    // and an entry that is no dictionary gives an empty key.
    const Case cases[] = {
        {"a desktop", {{"uuid", "d2"}}, "d2"},
        {"a full-screen space", {{"uuid", "f1"}}, "app:com.apple.mail"},
        // A current space without a UUID matches the first space without one.
        {"no uuid", {{"type", 0}}, "app:com.apple.mail"},
        {"empty uuid", {{"uuid", ""}}, "app:com.apple.mail"},
        {"uuid not among the spaces", {{"uuid", "elsewhere"}}, "elsewhere"},
        {"not a dictionary", "d2", ""},
    };
    for (auto& c : cases) {
        auto displays = readDisplaysOf(
            {{"managedDisplaySpaces", oneDisplay(spaces, {{"Current Space", c.current}})},
             {"runningApplications", apps}});
        ASSERT_EQ(displays.size(), 1u) << c.name;
        EXPECT_EQ(displays[0].currentKey, c.currentKey) << c.name;
    }
}

TEST(DesktopNumbered, FindsDesktopsOnlyByTheirGlobalNumber) {
    // The numbers run over both displays: a1 is 1, the full-screen a2 gets none, b1 is 2 and b2 is
    // 3. Number 3 can therefore be found only by counting past the first display.
    auto host = hostWith({
        {"managedDisplaySpaces",
         json::array({
             {{"Display Identifier", "A"},
              {"Spaces", json::array({desktop("a1"), fullScreen("a2", 501, "Mail")})}},
             {{"Display Identifier", "B"}, {"Spaces", json::array({desktop("b1"), desktop("b2")})}},
         })},
        {"runningApplications", json::array({app(501, "com.apple.mail", "Mail")})},
    });
    EXPECT_EQ(model::desktopNumbered(*host, 1), (Space{"a1", true, 1, "Desktop 1"}));
    EXPECT_EQ(model::desktopNumbered(*host, 3), (Space{"b2", true, 3, "Desktop 3"}));
    // Zero matters here because the full-screen space carries it as its number: a plain comparison
    // of numbers would return that space. 4 is one past the last desktop.
    for (std::int64_t absent : {0, 4, -1})
        EXPECT_EQ(model::desktopNumbered(*host, absent), std::nullopt) << absent;
}

}  // namespace
