// What a watcher prints for a change between two readings of the desktops.
#include "app/watch_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using app::OrderedJson;
using model::Desktops;
using model::DisplayInfo;
using model::Space;

// The fields are the key, whether it is a desktop, the number and the title. A full-screen space,
// such as the editor below, has number 0.
const Space one{"U1", true, 1, "Desktop 1"};
const Space two{"U2", true, 2, "Desktop 2"};
const Space editor{"app:com.example.editor", false, 0, "Editor"};
const Space three{"U3", true, 3, "Desktop 3"};

// Builds a new value on each call, so a case can change its copy freely. One space has only a
// name, one only a colour and the rest neither, which lets the expected lines show both the values
// and the nulls.
Desktops base() {
    return {{{"Main", {one, two, editor}, "U1"}, {"D2", {three}, "U3"}},
            {{"U1", "Mail"}},
            {{"U2", "blue"}}};
}

// The spaces of base() as the lines show them, written out by hand.
std::string flag(bool current) {
    return current ? "true" : "false";
}
// The label is the name where there is one, so here it is Mail while the title stays Desktop 1.
// The spaces without a name repeat their title as the label.
std::string oneJson(bool current) {
    return R"({"number": 1, "key": "U1", "kind": "desktop", "title": "Desktop 1", "name": "Mail",)"
           R"( "colour": null, "label": "Mail", "current": )" +
           flag(current) + "}";
}
std::string twoJson(bool current) {
    return R"({"number": 2, "key": "U2", "kind": "desktop", "title": "Desktop 2", "name": null,)"
           R"( "colour": "blue", "label": "Desktop 2", "current": )" +
           flag(current) + "}";
}
std::string editorJson(bool current) {
    // The raw strings need a delimiter of their own: the title ends in a bracket followed by a
    // quote, which would close a plain raw string early.
    return R"json({"number": 0, "key": "app:com.example.editor", "kind": "fullscreen",)json"
           R"json( "title": "Full screen (Editor)", "name": null, "colour": null,)json"
           R"json( "label": "Full screen (Editor)", "current": )json" +
           flag(current) + "}";
}
std::string threeJson(bool current) {
    return R"({"number": 3, "key": "U3", "kind": "desktop", "title": "Desktop 3", "name": null,)"
           R"( "colour": null, "label": "Desktop 3", "current": )" +
           flag(current) + "}";
}
// The first display as base() has it, with its first space current. It fits only those cases that
// leave this display's spaces and current space alone.
const std::string mainJson = R"({"id": "Main", "spaces": [)" + oneJson(true) + ", " +
                             twoJson(false) + ", " + editorJson(false) + "]}";

TEST(WatchEvents, EachChangeGivesTheLinesThatShowIt) {
    struct Case {
        const char* change;
        std::function<void(Desktops&)> apply;
        std::string expected;  // a JSON array of the lines
    };
    // The displays line comes when the list of displays or their spaces changes, and a space line
    // for a display whose current space changes. When both happen, displays comes first. A change
    // of current space alone gives no displays line, and neither a removed display nor a change of
    // order gives a space line.
    const Case cases[] = {
        {"nothing", [](Desktops&) {}, "[]"},
        {"the same name written again", [](Desktops& d) { d.names["U1"] = "Mail"; }, "[]"},
        {"a name", [](Desktops& d) { d.names["U9"] = "Elsewhere"; },
         R"([{"event": "names", "names": {"U1": "Mail", "U9": "Elsewhere"}}])"},
        {"the last colour removed", [](Desktops& d) { d.colours.clear(); },
         R"([{"event": "colours", "colours": {}}])"},
        {"a space added to the second display and made current",
         [](Desktops& d) {
             d.displays[1].spaces.push_back(two);
             // This also takes the current mark from U3, so the expected line shows that space
             // with false.
             d.displays[1].currentKey = "U2";
         },
         R"([{"event": "displays", "displays": [)" + mainJson + R"(, {"id": "D2", "spaces": [)" +
             threeJson(false) + ", " + twoJson(true) +
             R"(]}]}, {"event": "space", "display": "D2", "space": )" + twoJson(true) + "}]"},
        {"a full-screen space made current",
         [](Desktops& d) { d.displays[0].currentKey = editor.key; },
         R"([{"event": "space", "display": "Main", "space": )" + editorJson(true) + "}]"},
        {"no current space any more", [](Desktops& d) { d.displays[1].currentKey = ""; },
         R"([{"event": "space", "display": "D2", "space": null}])"},
        {"a display removed", [](Desktops& d) { d.displays.pop_back(); },
         R"([{"event": "displays", "displays": [)" + mainJson + "]}]"},
        {"displays swapped, each showing what it showed",
         [](Desktops& d) { std::swap(d.displays[0], d.displays[1]); },
         R"([{"event": "displays", "displays": [{"id": "D2", "spaces": [)" + threeJson(true) +
             "]}, " + mainJson + "]}]"},
    };
    for (auto& c : cases) {
        auto after = base();
        c.apply(after);
        OrderedJson printed = OrderedJson::array();
        // The lines are gathered into one array, so a line too many, one missing or two in the
        // wrong order all fail the same comparison.
        for (auto& line : app::changeEvents(base(), after)) printed.push_back(line);
        // Ordered JSON compares members in order too.
        EXPECT_EQ(printed, OrderedJson::parse(c.expected)) << c.change;
    }
}

TEST(WatchEvents, LinesKeepTheirKeysInOrderAndEmptyNamesReadAsNone) {
    auto desktops = base();
    // The empty name must read as null and leave the title as the label, just as if U2 had no
    // entry.
    desktops.names = {{"U2", ""}};
    desktops.displays.pop_back();
    // The current key is still U1, which is no longer among the spaces, so the one space left is
    // printed as not current.
    desktops.displays[0].spaces = {two};
    // Compared as text, not parsed as above, so that the exact spelling is held too: the order of
    // the keys and no spaces between them.
    EXPECT_EQ(app::jsonText(app::snapshotEvent(desktops)),
              R"({"event":"snapshot","displays":[{"id":"Main","spaces":[{"number":2,"key":"U2",)"
              R"("kind":"desktop","title":"Desktop 2","name":null,"colour":"blue",)"
              R"("label":"Desktop 2","current":false}]}]})");
    EXPECT_EQ(app::jsonText(app::missionControlEvent(true)),
              R"({"event":"mission-control","open":true})");
}

}  // namespace
