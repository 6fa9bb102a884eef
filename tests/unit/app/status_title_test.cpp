// The status item's logo and title.
#include "delegate_rig.h"
#include "platform/linux/value_json.h"

namespace {

using namespace delegate_rig;

// Each case prepares the store, the simulated world and the user defaults, runs refresh() and
// compares the status item's title and image. The title is checked both on the delegate's status
// item and in the state the host recorded, so a title that is computed but not passed on would
// fail. The last test changes a setting on a running delegate and redraws the title without a
// refresh.
class StatusTitleTest : public DelegateTest {};

TEST_F(StatusTitleTest, ShowsTheCurrentSpacesNameOrAWarning) {
    struct Case {
        const char* name;
        // Passed to threeDesktops() as the system's major version. It decides whether missing
        // permission matters: untrusted on 26 gives the warning, untrusted on 27 still gives the
        // name.
        int major;
        bool trusted;
        json defaults;  // user defaults set before the refresh
        json names;
        bool noDisplays;
        // Any visible text starts with a space, for the warning as well as for names: the stored
        // name "Mail" is expected as " Mail".
        std::string title;
        std::string image;
    };
    // An explicit empty object, because a default-made json value is null and would be written to
    // names.json as "null" instead of an empty map.
    const json none = json::object();
    const Case cases[] = {
        {"the stored name", 27, true, none, {{"U1", "Mail"}}, false, " Mail", "menuBarLogo"},
        {"no name: the title", 27, true, none, none, false, " Desktop 1", "menuBarLogo"},
        {"an empty name: the title",
         27,
         true,
         none,
         {{"U1", ""}},
         false,
         " Desktop 1",
         "menuBarLogo"},
        // As `defaults write` stores it without a type: text, read as the boolean it names.
        {"switched off from a terminal",
         27,
         true,
         {{"showNameInMenuBar", "NO"}},
         none,
         false,
         "",
         "menuBarLogo"},
        {"show name off",
         27,
         true,
         {{"showNameInMenuBar", false}},
         {{"U1", "Mail"}},
         false,
         "",
         "menuBarLogo"},
        // What spells no boolean leaves the setting at its default: the name shows.
        {"show name set to other text",
         27,
         true,
         {{"showNameInMenuBar", "abc"}},
         {{"U1", "Mail"}},
         false,
         " Mail",
         "menuBarLogo"},
        {"show name set to a list",
         27,
         true,
         {{"showNameInMenuBar", json::array({false})}},
         {{"U1", "Mail"}},
         false,
         " Mail",
         "menuBarLogo"},
        {"no current space", 27, true, none, none, true, "", "menuBarLogo"},
        {"legacy, untrusted",
         26,
         false,
         none,
         {{"U1", "Mail"}},
         false,
         " Needs permission",
         "exclamationmark.triangle.fill"},
        {"legacy, trusted, pretending",
         26,
         true,
         {{"pretendNoPermission", true}},
         none,
         false,
         " Needs permission",
         "exclamationmark.triangle.fill"},
        {"legacy, trusted", 26, true, none, {{"U1", "Mail"}}, false, " Mail", "menuBarLogo"},
        {"slim bar, untrusted", 27, false, none, {{"U1", "Mail"}}, false, " Mail", "menuBarLogo"},
        {"slim bar, pretending",
         27,
         true,
         {{"pretendNoPermission", true}},
         none,
         false,
         " Desktop 1",
         "menuBarLogo"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one home folder, so names left by the previous case would otherwise show
        // up in this one.
        fs::remove_all(home());
        fs::create_directories(storeFolder());
        std::ofstream(storeFolder() / "names.json") << c.names.dump();
        auto world = threeDesktops(c.major);
        world["accessibilityTrusted"] = c.trusted;
        // Removing the entry leaves the host without displays, hence without a current space to
        // name.
        if (c.noDisplays) world.erase("managedDisplaySpaces");
        auto r = rig(world);
        // Set after the host exists and before refresh(), which draws the title from them. The
        // conversion from JSON lets a case store text, a boolean or a list under the same key.
        for (auto& [key, value] : c.defaults.items())
            r->host->defaults().set(key, linuxhost::valueFromJson(value));

        r->delegate.refresh();

        auto item = r->host->recorder().state()["statusItem"];
        EXPECT_EQ(r->delegate.statusMenu().statusItem().title(), c.title);
        EXPECT_EQ(item["title"], c.title);
        EXPECT_EQ(item["image"], c.image);
    }
}

TEST_F(StatusTitleTest, TheShowNameSettingIsReadEachTime) {
    auto r = rig(threeDesktops());
    // Nothing has been stored for the setting yet, so this also fixes its default: the name is
    // shown.
    EXPECT_TRUE(r->delegate.statusMenu().showNameInMenuBar());
    r->delegate.refresh();
    EXPECT_EQ(r->delegate.statusMenu().statusItem().title(), " Desktop 1");

    r->host->defaults().set("showNameInMenuBar", false);
    EXPECT_FALSE(r->delegate.statusMenu().showNameInMenuBar());
    // Only the title is redrawn here, with no refresh() in between, so the changed setting has to
    // be picked up by this call itself.
    r->delegate.statusMenu().updateStatusTitle();
    EXPECT_EQ(r->delegate.statusMenu().statusItem().title(), "");
}

}  // namespace
