/*
 * Drives the rename dialog from a menu item through to the stored files. Scripted answers stand in
 * for the user: each dialog that opens takes the next one, so a test must supply as many as it
 * opens. The tests then compare the name and colour files, the delegate's copy of them and the
 * recorded panel and alert events. The last two tests work on the dialog's layout and its swatch
 * view directly.
 */
#include "menubar/rename_dialog.h"

#include "menubar/swatch_picker_view.h"
#include "unit/menubar/delegate_fixture.h"

namespace {

using platform::MenuItem;
using test::json;
using test::MenuTest;

constexpr char explanation[] = "One step to finish";

// The space to rename travels in representedObject, so an item with nothing else set is enough for
// renameFromMenu.
MenuItem renameItem(platform::RepresentedObject key) {
    MenuItem item;
    item.representedObject = std::move(key);
    return item;
}

json saving(const std::string& name, const std::string& colour) {
    return {{"name", name}, {"colour", colour}, {"button", "save"}};
}

// The one-display machine with these scripted rename answers and the explanation answered
// "Later".
json answering(json renames, bool legacyPath = false, bool trusted = true) {
    auto machine = test::world(test::oneDisplay(), legacyPath, trusted);
    machine["answers"] = {{"rename", std::move(renames)},
                          {"alerts", json::array({{{"message", explanation}, {"button", 2}}})}};
    return machine;
}

class RenameTest : public MenuTest {
protected:
    // Refreshes first, so that the delegate has picked up whatever the test has just written
    // through the store before the dialog reads it.
    void rename(const std::string& key) {
        delegate->refresh();
        delegate->statusMenu().renameFromMenu(renameItem(key));
    }
};

TEST_F(RenameTest, SavesTheTrimmedNameAndTheChosenColour) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Trimming touches the ends alone: the two spaces inside "Two  words" stay, and so does the
    // accented last letter, which takes more than one byte.
    const Case cases[] = {
        {"  Mail \n", "Mail"},
        {"\tTwo  words\r\n", "Two  words"},
        {"\u00a0Post\u3000\u2028", "Post"},  // the wider Unicode spaces and separators too
        {"caf\u00e9", "caf\u00e9"},
    };
    // One answer per case, in the same order, because the loop below opens one dialog per case.
    // Each save replaces the name of d1 left by the case before.
    json renames = json::array();
    for (auto& c : cases) renames.push_back(saving(c.typed, "blue"));
    start(answering(renames));
    for (auto& c : cases) {
        rename("d1");
        EXPECT_EQ(namesFile(), (store::Map{{"d1", c.stored}})) << c.typed;
    }
    EXPECT_EQ(coloursFile(), (store::Map{{"d1", "blue"}}));
    // Saved, then refreshed: the delegate and the status title see the result at once.
    EXPECT_EQ(delegate->desktops().names, namesFile());
    EXPECT_EQ(delegate->desktops().colours, coloursFile());
    // The app must come forward before the panel opens.
    EXPECT_EQ(eventNames({"activate", "panel"}).front(), "activate");
}

TEST_F(RenameTest, ShowsTheStoredNameAndColourAndTheSpacesTexts) {
    // Two dialogs open below. Cancelling both leaves the stored entries alone, so the panels show
    // exactly what was saved here.
    start(answering(json::array({{{"button", "cancel"}}, {{"button", "cancel"}}})));
    store->save({{"d2", "Mail"}}, store->url());
    store->save({{"d2", "teal"}}, store->colourURL());
    rename("d2");
    // A full screen app is keyed by its bundle identifier, not by a desktop id. Nothing is stored
    // under this key, so its panel opens with an empty name and grey.
    rename("app:com.apple.mail");
    auto panels = events("panel");
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]["texts"],
              json::array({"Name for Desktop 2",
                           "The name and color show in Mission Control. Leave the name empty to "
                           "go back to \"Desktop 2\"."}));
    EXPECT_EQ(panels[0]["field"], "Mail");
    EXPECT_EQ(panels[0]["colour"], "teal");
    EXPECT_EQ(panels[1]["texts"],
              json::array({"Name for Mail in full screen",
                           "The name and color show whenever Mail is full screen. Leave the name "
                           "empty to go back to the app's own label."}));
    EXPECT_EQ(panels[1]["field"], "");
    EXPECT_EQ(panels[1]["colour"], "grey");
}

TEST_F(RenameTest, AnEmptyNameAndGreyRemoveTheEntriesOthersStay) {
    // The typed blanks trim to an empty name, which deletes the d1 name instead of storing "".
    // Grey is likewise stored as no entry. The d2 entries show that a save edits the map and does
    // not replace it.
    start(answering(json::array({saving(" \n\t ", "grey")})));
    store->save({{"d1", "Mail"}, {"d2", "Web"}}, store->url());
    store->save({{"d1", "red"}, {"d2", "blue"}}, store->colourURL());
    rename("d1");
    EXPECT_EQ(namesFile(), (store::Map{{"d2", "Web"}}));
    EXPECT_EQ(coloursFile(), (store::Map{{"d2", "blue"}}));
}

TEST_F(RenameTest, AColourOutsideThePaletteOpensAsGreyAndSavingRemovesIt) {
    // The answer names no colour, so the save takes what the dialog opened with. "magenta" opens
    // as grey, and saving grey removes the entry.
    start(answering(json::array({{{"name", "Mail"}, {"button", "save"}}})));
    store->save({{"d1", "magenta"}}, store->colourURL());
    rename("d1");
    EXPECT_EQ(events("panel").at(0)["colour"], "grey");
    EXPECT_EQ(coloursFile(), store::Map{});
    EXPECT_EQ(namesFile(), (store::Map{{"d1", "Mail"}}));
}

TEST_F(RenameTest, AnUnreadableColoursFileIsKeptWhenOnlyTheNameChanges) {
    start(answering(json::array({{{"name", "Mail"}, {"button", "save"}}})));
    // Valid JSON, but the number under d3 makes the whole file unreadable as a map of strings,
    // although its d2 entry is fine.
    const std::string unreadable = R"({"d2": "blue", "d3": 3})";
    // An ofstream does not create missing folders. The temporary stream on the next line closes at
    // the end of its statement, so the text is on file before the rename starts.
    std::filesystem::create_directories(std::filesystem::path(store->colourURL()).parent_path());
    std::ofstream(store->colourURL()) << unreadable;

    rename("d1");

    EXPECT_EQ(namesFile(), (store::Map{{"d1", "Mail"}}));
    std::vector<std::string> kept;
    for (auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(store->colourURL()).parent_path())) {
        auto name = entry.path().filename().string();
        if (name.starts_with("colours.json.unreadable-")) kept.push_back(name);
    }
    // The old file survives under a new name with this prefix, byte for byte. The check is fatal
    // because kept[0] is read next.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(
        delegate_rig::readText(std::filesystem::path(store->colourURL()).parent_path() / kept[0]),
        unreadable);
}

TEST_F(RenameTest, CancelWritesNothing) {
    // The answer fills in a name and a colour before it cancels, so the missing files below prove
    // that the input was dropped, not that there was none.
    start(answering(json::array({{{"name", "Mail"}, {"colour", "red"}, {"button", "cancel"}}})));
    rename("d1");
    auto panels = events("panel");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]["pressed"], "Cancel");
    EXPECT_FALSE(std::filesystem::exists(store->url()));
    EXPECT_FALSE(std::filesystem::exists(store->colourURL()));
}

TEST_F(RenameTest, AnItemWithoutAKnownSpaceDoesNothing) {
    start(answering(json::array({saving("Mail", "red")})));
    delegate->refresh();
    // No object, a key no space has, and a list in place of a string. The list holds the valid id
    // d1, so it is turned down for its type and not for its content.
    for (auto& object : {platform::RepresentedObject{}, platform::RepresentedObject{"gone"},
                         platform::RepresentedObject{std::vector<std::string>{"d1"}}}) {
        delegate->statusMenu().renameFromMenu(renameItem(object));
    }
    EXPECT_TRUE(eventNames({"activate", "panel"}).empty());
    EXPECT_FALSE(std::filesystem::exists(store->url()));
}

TEST_F(RenameTest, OnTheLegacyPathWithoutPermissionTheFirstSaveExplainsOnce) {
    struct Case {
        bool legacyPath, trusted, pretend;
        std::size_t explanations;
    };
    // An explanation needs the legacy path together with a permission that is missing or is
    // pretended to be missing. The second row has the permission but pretends otherwise and still
    // gets one; the last pretends off the legacy path and gets none.
    const Case cases[] = {
        {true, false, false, 1},  {true, true, true, 1},   {true, true, false, 0},
        {false, false, false, 0}, {false, false, true, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "legacy " << c.legacyPath << " trusted " << c.trusted
                                        << " pretend " << c.pretend);
        // Three dialogs follow: a cancel, a first save and a second save. The cancel must not use
        // up the explanation, and the second save must not repeat it.
        startAfresh(answering(
            json::array({{{"button", "cancel"}}, saving("Mail", "red"), saving("Web", "blue")}),
            c.legacyPath, c.trusted));
        host->defaults().set("pretendNoPermission", c.pretend);
        rename("d1");  // cancelled: no explanation yet
        EXPECT_TRUE(events("alert").empty());
        rename("d1");
        rename("d2");
        EXPECT_EQ(events("alert").size(), c.explanations);
        EXPECT_EQ(delegate->statusMenu().explainedAfterRename(), c.explanations == 1);
        if (c.explanations == 1) {
            // The alert comes after the second panel, the first one saved, and before the third.
            EXPECT_EQ(eventNames({"panel", "alert"}),
                      (std::vector<std::string>{"panel", "panel", "alert", "panel"}));
        }
    }
}

TEST_F(RenameTest, TypingStartsInTheNameField) {
    // An answer that presses no button keeps the dialog open while the test looks at it.
    start(answering(json::array({{{"button", "none"}}})));
    json panels = json::array();
    platform::Lifetime owner;
    // Scheduled before rename is called, because rename does not return while the dialog is open.
    // The callback runs inside the dialog's modal loop, copies the windows that have a border, and
    // then stops the loop so that rename can return.
    auto look = host->eventLoop().scheduleOnce(0, owner, [&] {
        auto state = host->recorder().state();
        for (auto& window : state["windows"])
            if (!window["borderless"].get<bool>()) panels.push_back(window);
        host->ui().stopModal();
    });
    rename("d1");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]["initialFirstResponder"], "textField");
    // Closing without a button counts as no save.
    EXPECT_EQ(namesFile(), store::Map{});
}

TEST_F(RenameTest, TheDialogStacksItsViewsAtTheWidthOfTheColourRow) {
    start(answering(json::array({{{"button", "cancel"}}})));
    auto field = host->ui().makeTextField();
    auto picker = std::make_shared<menubar::SwatchPickerView>("red");
    // Cancel makes run return false. The call also lays out the field and picker passed in, so
    // their frames are read afterwards.
    EXPECT_FALSE(menubar::RenameBox::run(*host, "Name for Desktop 1", "Info", field, picker));
    // Nine cells of 30 points give 270, and the field takes the same width.
    EXPECT_EQ(picker->frame.width, 270);
    EXPECT_EQ(field->frame.width, 270);
    EXPECT_EQ(field->frame.height, 24);
    EXPECT_EQ(field->frame.x, 18);
    EXPECT_EQ(picker->frame.x, 18);
    EXPECT_EQ(picker->frame.y, field->frame.maxY() + 10);
    // Icon, 18, title, 10, info, 10: the field starts below at least the icon and two lines.
    EXPECT_GT(field->frame.y, 22 + 52 + 18 + 10 + 10 + 2 * 11);
}

TEST(SwatchPickerView, ClicksTooltipsAndAccessibilityValueReachTheRow) {
    menubar::SwatchPickerView view("teal");
    // Counts redraw requests. The view reports to it once showIn has been called.
    struct CountingDisplay : platform::ViewDisplay {
        void viewNeedsDisplay(platform::View&) override { ++redraws; }
        int redraws = 0;
    };
    auto display = std::make_shared<CountingDisplay>();
    view.showIn(display);
    int& redraws = display->redraws;
    EXPECT_EQ(view.frame, (platform::Rect{0, 0, 270, 30}));
    // Fatal on a mismatch, because the next check indexes the list.
    ASSERT_EQ(view.tooltips.size(), 9u);
    // The second cell starts at 30 and its circle is inset by 4, hence 34.
    EXPECT_EQ(view.tooltips[1], (std::pair{platform::Rect{34, 4, 22, 22}, std::string("Red")}));

    // The 8-point gap between two circles is split between them.
    view.mouseDown({27, 15});
    EXPECT_EQ(view.accessibilityValue(), "grey");
    // 33 lies left of the red circle's edge at 34 but inside its cell, which starts at 30.
    view.mouseDown({33, 15});
    EXPECT_EQ(view.selected(), "red");
    view.mouseDown({275, 15});  // outside the row
    EXPECT_EQ(view.selected(), "red");
    // One redraw each for the clicks at 27 and 33; the click past 270 asks for none.
    EXPECT_EQ(redraws, 2);

    view.setAccessibilityValue("blue");
    EXPECT_EQ(view.selected(), "blue");
    // An unknown id is ignored here and the selection stays, unlike at construction, where it
    // falls back to grey.
    view.setAccessibilityValue("Blue");  // not a palette id
    EXPECT_EQ(view.selected(), "blue");
    EXPECT_TRUE(view.needsDisplay());
    EXPECT_EQ(view.contentDescription(), (platform::Value::Dictionary{{"colour", "blue"}}));
}

}  // namespace
