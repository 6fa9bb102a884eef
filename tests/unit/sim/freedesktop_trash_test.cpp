// Moving to the Trash: the user's freedesktop.org Trash.
#include "platform/linux/freedesktop_trash.h"

#include <gtest/gtest.h>

#include <ctime>

#include "unit/sim/temporary_machine.h"

namespace {

namespace fs = std::filesystem;
using test::TemporaryMachine;

// A Mac path as the program uses it; machine.real gives the place on disk that stands behind it.
constexpr char downloaded[] = "/Users/me/Downloads/Quorvane Lisket.app";

// The deletion date the info file must carry for the machine's still wall clock.
std::string localDate(double secondsSince1970) {
    // The fraction of a second is cut off, and the time is given in the local zone with no zone
    // mark.
    auto seconds = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

TEST(FreedesktopTrash, MovesTheEntryWholeAndRecordsWhereItCameFrom) {
    TemporaryMachine machine;
    auto source = machine.real(downloaded);
    machine.makeBundle(source);

    // The result is an optional failure, so false means that the move worked.
    EXPECT_FALSE(machine.host().trash().moveToTrash(downloaded));

    EXPECT_FALSE(fs::exists(source));
    auto trashed = machine.trash() / "files/Quorvane Lisket.app";
    EXPECT_EQ(TemporaryMachine::readFile(trashed / "Contents/Info.plist"), "<plist>1</plist>");
    // The info file holds the real path, not the Mac one, with the space percent-encoded. The 15
    // is the length of the name being replaced, its space included.
    auto escaped = source.string();
    escaped.replace(escaped.find("Quorvane Lisket"), 15, "Quorvane%20Lisket");
    // Compared in full, so the order of the lines and the final line break matter too.
    EXPECT_EQ(TemporaryMachine::readFile(machine.trash() / "info/Quorvane Lisket.app.trashinfo"),
              "[Trash Info]\nPath=" + escaped +
                  "\nDeletionDate=" + localDate(machine.clock->wallClockNow()) + "\n");
    auto trashEvents = machine.events("trash");
    ASSERT_EQ(trashEvents.size(), 1u);
    // The event keeps the Mac path the caller gave, while trashedAs is the real place in the
    // Trash.
    EXPECT_EQ(trashEvents[0]["path"], downloaded);
    EXPECT_EQ(trashEvents[0]["trashedAs"], trashed.string());
}

TEST(FreedesktopTrash, AnEntryWithATakenNameGetsANumber) {
    TemporaryMachine machine;
    // Three folders, one last component: the entries collide in the Trash and nowhere else.
    const std::string copies[] = {downloaded, "/Volumes/Quorvane Lisket/Quorvane Lisket.app",
                                  "/Users/me/Desktop/Quorvane Lisket.app"};
    for (auto& copy : copies) {
        machine.makeBundle(machine.real(copy));
        EXPECT_FALSE(machine.host().trash().moveToTrash(copy));
    }

    for (auto* name : {"Quorvane Lisket.app", "Quorvane Lisket 2.app", "Quorvane Lisket 3.app"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::is_directory(machine.trash() / "files" / name));
        // An entry and its info file must carry the same number, or the recorded origin would
        // belong to another entry.
        EXPECT_TRUE(fs::exists(machine.trash() / "info" / (std::string(name) + ".trashinfo")));
    }
    // The second copy moved came from the volume, so the info file numbered 2 must name that
    // folder.
    auto second =
        TemporaryMachine::readFile(machine.trash() / "info/Quorvane Lisket 2.app.trashinfo");
    EXPECT_NE(second.find("/Volumes/Quorvane%20Lisket/"), std::string::npos);
}

TEST(FreedesktopTrash, NumberedNamesKeepTheExtension) {
    struct Case {
        std::string name;
        int attempt;
        std::string expected;
    };
    // Attempt 1 keeps the name. From 2 on the number goes before the last dot, so archive.tar.gz
    // becomes archive.tar 3.gz; a name without a dot, or with just a leading one, gets it at the
    // end.
    const Case cases[] = {
        {"Quorvane Lisket.app", 1, "Quorvane Lisket.app"},
        {"Quorvane Lisket.app", 2, "Quorvane Lisket 2.app"},
        {"archive.tar.gz", 3, "archive.tar 3.gz"},
        {"notes", 2, "notes 2"},
        {".hidden", 2, ".hidden 2"},
    };
    for (auto& c : cases) EXPECT_EQ(linuxhost::trashName(c.name, c.attempt), c.expected) << c.name;
}

TEST(FreedesktopTrash, AFailureCarriesTheReasonAndLeavesTheEntry) {
    TemporaryMachine machine;
    auto missing = machine.host().trash().moveToTrash("/Users/me/Downloads/Missing.app");
    ASSERT_TRUE(missing);
    // The text must name the path, so that the user can tell which entry failed.
    EXPECT_NE(missing->reason.find("/Users/me/Downloads/Missing.app"), std::string::npos);

    // A file where the Trash folder should be: nothing can go in.
    TemporaryMachine::writeFile(machine.trash(), "not a folder");
    auto source = machine.real(downloaded);
    machine.makeBundle(source);
    auto blocked = machine.host().trash().moveToTrash(downloaded);
    ASSERT_TRUE(blocked);
    EXPECT_FALSE(blocked->reason.empty());
    // The bundle must still be complete at its source after a failed move.
    EXPECT_TRUE(fs::exists(source / "Contents/Info.plist"));
    // Covers both failures above: an event is recorded for a completed move alone.
    EXPECT_TRUE(machine.events("trash").empty());
}

}  // namespace
