// The file manager on the real file system: atomic writes, moves that never replace, folder
// modes, links left alone, and a lock that other holders respect.
#include "support/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "host/host_fixture.h"

namespace conformance {

namespace {

namespace fs = std::filesystem;

// Exercises the host's file manager inside a temporary folder that belongs to the fixture, so
// tests share no files. The fixture turns short names into paths in that folder and lists its
// entries; modes and locks are checked with system calls, independently of the file manager.
// Operations that change something return an empty optional on success and an error otherwise,
// whereas queries return an empty optional when there is nothing to answer. The same std::nullopt
// thus means success for a write and absence for a read.
unsigned modeOf(const std::string& path) {
    struct stat status {};
    // lstat reports on a link itself, not on its target. A path that cannot be examined gives 0,
    // which matches none of the modes expected here.
    if (::lstat(path.c_str(), &status) != 0) return 0;
    // Drops the file type and keeps the permission bits: a regular file's 0100600 becomes 0600.
    return status.st_mode & 07777;
}

unsigned defaultFolderMode() {
    // umask can be read only by setting it, so it is set to 0 and put back at once; the mask is
    // shared by the whole process.
    mode_t mask = ::umask(0);
    ::umask(mask);
    // With a mask of 022 this gives 0755.
    return 0777 & ~mask;
}

class HostFiles : public HostTest {
protected:
    platform::FileSystem& files() { return host().files(); }
    std::string at(const std::string& name) const { return (folder_.path() / name).string(); }
    // Sorted, so that comparisons do not depend on the order of the listing. A listing that fails
    // counts as empty.
    std::vector<std::string> entries() {
        auto names =
            files().listDirectory(folder_.path().string()).value_or(std::vector<std::string>{});
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    testsupport::TemporaryFolder folder_{"korvel-conformance"};
};

TEST_F(HostFiles, TheHomeFolderIsAFolder) {
    auto home = files().homeDirectory();
    EXPECT_FALSE(home.empty());
    EXPECT_TRUE(files().isDirectory(home)) << home;
}

TEST_F(HostFiles, AnAtomicWriteReplacesTheFileWholeWithItsModeAndLeavesNothingBeside) {
    auto path = at("names.json");
    ASSERT_EQ(files().writeFileAtomically(path, "first", 0600), std::nullopt);
    EXPECT_EQ(files().readFile(path), "first");
    EXPECT_EQ(modeOf(path), 0600u);
    // The length is given because a string built from the literal alone would end at the zero
    // byte: 6 + 1 + 4 = 11. The mode differs from the first write's, so keeping the old file's
    // mode would show.
    ASSERT_EQ(files().writeFileAtomically(path, std::string("second\0byte", 11), 0644),
              std::nullopt);
    EXPECT_EQ(files().readFile(path), std::string("second\0byte", 11));
    EXPECT_EQ(modeOf(path), 0644u);
    // A single entry shows that no temporary file stays behind after the two writes.
    EXPECT_EQ(entries(), std::vector<std::string>{"names.json"});

    auto failed = files().writeFileAtomically(at("missing/names.json"), "x", 0600);
    ASSERT_TRUE(failed.has_value()) << "a write into a folder that does not exist fails";
    EXPECT_FALSE(failed->reason.empty());
    EXPECT_EQ(entries(), std::vector<std::string>{"names.json"});
}

TEST_F(HostFiles, AppendAddsToAnExistingFileAndFailsWithoutOne) {
    auto path = at("log.txt");
    ASSERT_EQ(files().writeFileAtomically(path, "one\n", 0600), std::nullopt);
    EXPECT_EQ(files().appendToFile(path, "two\n"), std::nullopt);
    EXPECT_EQ(files().readFile(path), "one\ntwo\n");
    // An append must not create the file, and reading an absent one gives no value rather than an
    // empty string.
    EXPECT_TRUE(files().appendToFile(at("absent.txt"), "x").has_value());
    EXPECT_FALSE(files().fileExists(at("absent.txt")));
    EXPECT_EQ(files().readFile(at("absent.txt")), std::nullopt);
}

TEST_F(HostFiles, ANewFolderGetsItsModeAndMissingParentsTheSystemsDefault) {
    auto folder = at("Library/Application Support/Korvel");
    // Three folders are missing here, and 0700 is meant for the last alone; the two parents follow
    // the process's umask.
    ASSERT_EQ(files().createDirectories(folder, 0700), std::nullopt);
    EXPECT_TRUE(files().isDirectory(folder));
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(at("Library")), defaultFolderMode());
    EXPECT_EQ(modeOf(at("Library/Application Support")), defaultFolderMode());
    EXPECT_EQ(files().createDirectories(folder, 0700), std::nullopt) << "it exists already";

    ASSERT_EQ(files().setPermissions(folder, 0750), std::nullopt);
    EXPECT_EQ(modeOf(folder), 0750u);
}

TEST_F(HostFiles, AMoveRenamesWholeAndRefusesToReplace) {
    ASSERT_EQ(files().createDirectories(at("from/inner"), 0700), std::nullopt);
    ASSERT_EQ(files().writeFileAtomically(at("from/inner/file"), "moved", 0600), std::nullopt);
    ASSERT_EQ(files().moveItem(at("from"), at("to")), std::nullopt);
    EXPECT_FALSE(files().fileExists(at("from")));
    EXPECT_EQ(files().readFile(at("to/inner/file")), "moved");

    ASSERT_EQ(files().writeFileAtomically(at("taken"), "kept", 0600), std::nullopt);
    ASSERT_EQ(files().writeFileAtomically(at("mover"), "mover", 0600), std::nullopt);
    // A plain rename() would silently replace the file at the destination, so both files are read
    // afterwards to show that neither changed.
    auto refused = files().moveItem(at("mover"), at("taken"));
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->reason.empty());
    EXPECT_EQ(files().readFile(at("taken")), "kept");
    EXPECT_EQ(files().readFile(at("mover")), "mover");
    EXPECT_TRUE(files().moveItem(at("to"), at("taken")).has_value()) << "a folder neither";
}

TEST_F(HostFiles, LinksAreNotFollowed) {
    ASSERT_EQ(files().createDirectories(at("target"), 0700), std::nullopt);
    ASSERT_EQ(files().writeFileAtomically(at("target/file"), "kept", 0600), std::nullopt);
    fs::create_directory_symlink(at("target"), at("link"));

    EXPECT_TRUE(files().fileExists(at("link")));
    EXPECT_FALSE(files().isDirectory(at("link"))) << "a link to a folder is not a folder";
    // Must fail rather than pass through the link: the target keeping its 0700 shows that the new
    // mode did not reach it.
    EXPECT_TRUE(files().setPermissions(at("link"), 0777).has_value());
    EXPECT_EQ(modeOf(at("target")), 0700u);

    ASSERT_EQ(files().removeItem(at("link")), std::nullopt);
    EXPECT_FALSE(files().fileExists(at("link")));
    EXPECT_EQ(files().readFile(at("target/file")), "kept") << "the link goes, not its target";
}

TEST_F(HostFiles, RemoveTakesAFolderWithEverythingInItAndFailsOnNothing) {
    ASSERT_EQ(files().createDirectories(at("folder/inner"), 0700), std::nullopt);
    ASSERT_EQ(files().writeFileAtomically(at("folder/inner/file"), "x", 0600), std::nullopt);
    ASSERT_EQ(files().removeItem(at("folder")), std::nullopt);
    EXPECT_FALSE(files().fileExists(at("folder")));
    // The folder is already gone, so a second removal reports an error instead of counting as
    // done.
    EXPECT_TRUE(files().removeItem(at("folder")).has_value());
}

TEST_F(HostFiles, AListingHasHiddenEntriesAndAMissingFolderHasNone) {
    ASSERT_EQ(files().writeFileAtomically(at(".hidden"), "", 0600), std::nullopt);
    ASSERT_EQ(files().createDirectories(at("shown"), 0700), std::nullopt);
    // The exact comparison also shows that "." and ".." are not listed.
    EXPECT_EQ(entries(), (std::vector<std::string>{".hidden", "shown"}));
    // A missing folder gives no list at all, which callers can tell from an empty one.
    EXPECT_EQ(files().listDirectory(at("absent")), std::nullopt);
}

TEST_F(HostFiles, AModificationTimeIsOnTheWallClock) {
    ASSERT_EQ(files().writeFileAtomically(at("file"), "x", 0600), std::nullopt);
    auto modified = files().modificationTime(at("file"));
    ASSERT_TRUE(modified.has_value());
    // Holds only if both values use the same epoch and unit; the margin of 5 allows for time
    // between the write and the reading of the clock.
    EXPECT_NEAR(*modified, host().clock().wallClockNow(), 5);
    EXPECT_EQ(files().modificationTime(at("absent")), std::nullopt);
}

// Whether another holder (another process, or another open file) could take the lock now.
bool othersCanLock(const std::string& path) {
    // flock belongs to the open file description, so a second open() conflicts with the first even
    // within one process. Without O_CREAT a missing file fails here and gives false.
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    // LOCK_NB makes a held lock fail at once instead of waiting for its holder. A lock taken here
    // goes when the descriptor is closed, so the probe leaves nothing locked.
    bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return locked;
}

TEST_F(HostFiles, TheLockKeepsOtherHoldersOutUntilItIsReleased) {
    auto path = at(".lock");
    auto lock = files().lockExclusive(path);
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(files().fileExists(path)) << "made when missing";
    EXPECT_FALSE(othersCanLock(path));
    // Destroying the returned object is what releases the lock.
    lock.reset();
    EXPECT_TRUE(othersCanLock(path));
    EXPECT_NE(files().lockExclusive(path), nullptr) << "taken again";
}

}  // namespace

}  // namespace conformance
