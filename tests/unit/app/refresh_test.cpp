// The refresh cycle: displays and store read again, the status file, the current space.
#include "delegate_rig.h"

namespace {

using namespace delegate_rig;

// The tests put store files on disk and a simulated world in the host, call refresh() on the
// delegate and compare what it then holds or writes. The files are written past the program's own
// store object, so the expected names and colours can only come from refresh() reading them.
// Several tests refresh the same delegate twice, because what the second call does depends on what
// the first one remembered.
class RefreshTest : public DelegateTest {
protected:
    void writeStore(const std::string& file, const json& map) {
        // An output stream does not create missing folders, so without this the write would fail
        // silently and the test would read no names.
        fs::create_directories(storeFolder());
        // The stream is a temporary: it is flushed and closed at the end of this statement, so a
        // refresh() right after it sees the complete text. Opening it truncates, so a second call
        // replaces the file.
        std::ofstream(storeFolder() / file) << map.dump();
    }
};

TEST_F(RefreshTest, ReadsTheDisplaysAndBothStoreFiles) {
    writeStore("names.json", {{"U2", "Mail"}});
    writeStore("colours.json", {{"U2", "blue"}});
    auto r = rig(threeDesktops());

    r->delegate.refresh();

    ASSERT_EQ(r->delegate.desktops().displays.size(), 1u);
    EXPECT_EQ(r->delegate.desktops().displays[0].spaces.size(), 3u);
    EXPECT_EQ(r->delegate.desktops().names, (store::Map{{"U2", "Mail"}}));
    EXPECT_EQ(r->delegate.desktops().colours, (store::Map{{"U2", "blue"}}));

    // Replaced as a whole: what a file no longer holds is gone.
    writeStore("names.json", json::object());
    // The two maps lose their entries in different ways: names.json stays as an empty object while
    // colours.json is missing altogether. Both must end as an empty map.
    fs::remove(storeFolder() / "colours.json");
    r->host->replaceWorld(json::object());
    r->delegate.refresh();
    EXPECT_TRUE(r->delegate.desktops().displays.empty());
    EXPECT_TRUE(r->delegate.desktops().names.empty());
    EXPECT_TRUE(r->delegate.desktops().colours.empty());
}

TEST_F(RefreshTest, WritesTheStatusFileFirstAndWhenTrustChanges) {
    fs::create_directories(storeFolder());
    auto world = threeDesktops();
    world["accessibilityTrusted"] = false;
    auto r = rig(world);

    r->delegate.refresh();
    EXPECT_EQ(readText(statusFile()), "accessibility=false\n");
    EXPECT_EQ(r->delegate.lastTrusted(), false);
    // The mask keeps the nine read, write and execute bits, so the comparison is with exactly 0600
    // and ignores set-user-ID and similar bits.
    EXPECT_EQ(fs::status(statusFile()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // Unchanged trust: the file is left alone, whatever became of it.
    fs::remove(statusFile());
    // With the file deleted, a needless write would show as the file coming back; rewriting the
    // same text could not be noticed.
    r->delegate.refresh();
    EXPECT_FALSE(fs::exists(statusFile()));

    world["accessibilityTrusted"] = true;
    r->host->replaceWorld(world);
    r->delegate.refresh();
    EXPECT_EQ(readText(statusFile()), "accessibility=true\n");
    EXPECT_EQ(r->delegate.lastTrusted(), true);
}

TEST_F(RefreshTest, AStatusFileThatCouldNotBeWrittenIsWrittenOnceTheFolderExists) {
    auto r = rig(threeDesktops());
    r->delegate.refresh();
    EXPECT_FALSE(fs::exists(storeFolder())) << "not made for the status file";
    // The trust state is remembered although no file was written. Comparing trust alone would
    // therefore skip the write below, so a failed write has to be remembered too.
    EXPECT_EQ(r->delegate.lastTrusted(), true);

    // The first save makes the folder; the trust state has not changed since.
    r->store.update(r->store.url(), [](store::Map& names) { names["U1"] = "Mail"; });
    r->delegate.refresh();
    EXPECT_EQ(readText(statusFile()), "accessibility=true\n");
}

TEST_F(RefreshTest, TheCurrentSpaceIsTheFirstDisplays) {
    struct Case {
        const char* name;
        json spaces;  // the window server's answer
        std::optional<std::string> expectedKey;
    };
    const Case cases[] = {
        {"no displays", nullptr, std::nullopt},
        {"one display",
         json::array({display("D1", json::array({desktop("U1"), desktop("U2")}), "U2")}), "U2"},
        {"the first shows a full-screen space, the second a desktop",
         json::array(
             {display("D1", json::array({desktop("U1"), fullScreen("F1", 501, "Mail")}), "F1"),
              display("D2", json::array({desktop("U3")}), "U3")}),
         "app:com.apple.mail"},
        {"the first names no current space, the second does",
         json::array({display("D1", json::array({desktop("U1")}), "gone"),
                      display("D2", json::array({desktop("U3")}), "U3")}),
         std::nullopt},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Process 501 owns the full-screen space F1. Its bundle identifier is what the expected
        // key is made from: "app:com.apple.mail", not "F1".
        json world = {{"runningApplications", json::array({{{"pid", 501},
                                                            {"bundleIdentifier", "com.apple.mail"},
                                                            {"localizedName", "Mail"}}})}};
        // A null answer leaves the entry out of the world instead of storing a JSON null in it.
        if (!c.spaces.is_null()) world["managedDisplaySpaces"] = c.spaces;
        auto r = rig(world);
        r->delegate.refresh();
        auto space = r->delegate.currentSpace();
        // Stops here on a mismatch, so the key below is compared only when both sides hold a
        // value.
        ASSERT_EQ(space.has_value(), c.expectedKey.has_value());
        if (space) {
            EXPECT_EQ(space->key, *c.expectedKey);
        }
    }
}

}  // namespace
