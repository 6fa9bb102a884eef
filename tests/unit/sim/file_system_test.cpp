/*
 * Runs the file operations of a simulated host, and the linuxhost functions of the same platform
 * layer, against a real temporary folder, then looks at the disk to see what they did. The fixture
 * gives every test its own folder and a host whose home is that folder. Tests that must see or
 * break single system calls pass a FaultInjection straight to linuxhost; the others go through the
 * host. Where an operation returns an optional failure, nullopt means success, so EXPECT_TRUE on
 * such a result expects an error. The lock test forks, because it needs a second process to be
 * kept out.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "platform/linux/fault_injection.h"
#include "platform/linux/posix_files.h"
#include "platform/linux/process_identity.h"
#include "platform/sim/sim_host.h"
#include "temp_folder.h"

namespace {

// Uses lstat, so a symbolic link would give its own mode and not its target's. If the call fails,
// the zeroed struct yields 0, which no expectation here accepts. The mask drops the file type and
// keeps the permission, set-id and sticky bits.
unsigned modeOf(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

class Files : public ::testing::Test {
protected:
    Files() {
        sim::HostOptions options;
        options.home = folder.path();
        // Named but not created here: the tests that list the whole folder expect their own
        // entries and nothing else, so making a host must not create it.
        options.root = folder / "root";
        host = sim::makeHost(options);
    }
    platform::FileSystem& files() { return host->files(); }

    // Declared before the host, so it is destroyed after it and the host never outlives the folder
    // its paths point into.
    TempFolder folder;
    std::unique_ptr<sim::SimHost> host;
};

}  // namespace

TEST_F(Files, AtomicWriteGivesExactlyTheModeAndLeavesNoTemporaryFile) {
    // Under this mask a file created with 0644 would end up as 0600, so seeing 0644 below proves
    // that the mode is set regardless of the mask.
    auto old = ::umask(0077);
    EXPECT_EQ(files().writeFileAtomically(folder / "names.json", "{}", 0644), std::nullopt);
    ::umask(old);
    EXPECT_EQ(modeOf(folder / "names.json"), 0644u);
    // Replaces a file that has mode 0644: the new mode comes from the call and is not inherited
    // from the old file.
    EXPECT_EQ(files().writeFileAtomically(folder / "names.json", "{\"a\":1}", 0600), std::nullopt);
    EXPECT_EQ(modeOf(folder / "names.json"), 0600u);
    EXPECT_EQ(files().readFile(folder / "names.json"), "{\"a\":1}");
    // Comparing the complete listing is what catches a temporary file left beside the target.
    EXPECT_EQ(files().listDirectory(folder.path()), (std::vector<std::string>{"names.json"}));

    // The parent folder is not created on the way; the failure carries the system's own text.
    auto failed = files().writeFileAtomically(folder / "missing/names.json", "{}", 0600);
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->reason.find("No such file or directory"), std::string::npos);
}

// A writer killed between creating its temporary file and renaming it leaves the file behind;
// the next atomic write into the folder removes it, never one of a writer still running.
TEST_F(Files, AtomicWriteRemovesTemporaryFilesOfWritersThatAreGoneAndKeepsALiveWritersOne) {
    auto pid = std::to_string(::getpid());
    // Pids are reused, so a writer is identified by its pid together with its start time.
    auto start = *linuxhost::ownStartTime();
    // This process is alive; the same pid with another start time is a process that ended.
    auto live = ".names.json." + pid + "-" + std::to_string(start) + ".7.tmp";
    // The start time is off by one, so it cannot match the running process although the pid does.
    auto gone = ".colours.json." + pid + "-" + std::to_string(start + 1) + ".0.tmp";
    for (auto* name : {&live, &gone}) folder.write(*name, "{");

    EXPECT_EQ(files().writeFileAtomically(folder / "colours.json", "{}", 0600), std::nullopt);
    // The order counts in this comparison; the leading dot sorts before the c.
    EXPECT_EQ(files().listDirectory(folder.path()),
              (std::vector<std::string>{live, "colours.json"}));
}

TEST_F(Files, AtomicWriteFlushesTheNewFileOnlyWhereTheFileSystemCouldLoseTheOldOne) {
    struct Case {
        const char* fileSystem;
        std::optional<long> type;  // nullopt: the file system cannot be told
        bool flushed;
    };
    // A file system that cannot be told is expected to be treated like xfs and nfs here: flushed,
    // at the price of a slower write.
    const Case cases[] = {
        {"ext4", EXT4_SUPER_MAGIC, false}, {"btrfs", BTRFS_SUPER_MAGIC, false},
        {"tmpfs", TMPFS_MAGIC, false},     {"xfs", XFS_SUPER_MAGIC, true},
        {"nfs", NFS_SUPER_MAGIC, true},    {"unknown", std::nullopt, true},
    };
    linuxhost::FaultInjection calls;
    for (auto& c : cases) {
        SCOPED_TRACE(c.fileSystem);
        calls.reportFileSystemType(c.type);
        calls.disarm();
        // A trial write records the sequence of calls, so the test finds the position of fstatfs
        // instead of fixing a number that would break when a call is added before it.
        if (!c.type) {
            // The look at the file system fails.
            linuxhost::writeAtomically(folder / "names.json", "{}", 0600, calls);
            auto made = calls.calls();
            // Calls are counted from one, the vector from zero: if fstatfs were the third call,
            // the distance would be 2 and the failing call 3.
            calls.failCall(
                static_cast<int>(std::find(made.begin(), made.end(), "fstatfs") - made.begin()) + 1,
                EIO);
        }
        // The write must succeed even when fstatfs fails. The content is the name of the case, so
        // the read below cannot be satisfied by what an earlier case left.
        EXPECT_EQ(linuxhost::writeAtomically(folder / "names.json", c.fileSystem, 0600, calls), 0);
        const auto& called = calls.calls();
        // Counts the flushes of a single write, so calls recorded for earlier writes must not be
        // included.
        EXPECT_EQ(std::count(called.begin(), called.end(), "fsync"), c.flushed ? 1 : 0);
        EXPECT_EQ(folder.read("names.json"), c.fileSystem);
    }
}

TEST_F(Files, ReadingGivesTheWholeFileWhetherOrNotItCanBeSized) {
    linuxhost::FaultInjection calls;
    // Covers the empty file, one byte, both sides of 4096 and a file many times that size, where a
    // read loop is most likely to drop or repeat a piece.
    for (std::size_t size : {0, 1, 4095, 4096, 4097, 100000}) {
        std::string bytes(size, 'x');
        // Every 997th byte gets a letter that depends on its position: a at 0, j at 997 (997 % 26
        // is 9), s at 1994. Pieces lost or swapped then change the content even where the length
        // stays right.
        for (std::size_t i = 0; i < size; i += 997) bytes[i] = static_cast<char>('a' + i % 26);
        folder.write("file", bytes);
        for (bool sized : {true, false}) {
            SCOPED_TRACE(std::to_string(size) + (sized ? " sized" : " unsized"));
            calls.disarm();
            if (!sized) calls.failCall(2, EIO);  // the look at the file's size, after the open
            EXPECT_EQ(linuxhost::readWhole(folder / "file", calls), bytes);
            // Makes sure the failure really struck in the unsized run; otherwise both runs would
            // test the same path.
            EXPECT_EQ(calls.injected(), !sized);
        }
    }
    // A missing file gives nullopt, which differs from the empty string that a file of size 0
    // gives.
    EXPECT_EQ(linuxhost::readWhole(folder / "missing", calls), std::nullopt);
}

TEST_F(Files, AppendNeedsAnExistingFile) {
    // Nothing has written the file yet, so a failure is expected rather than a new file.
    EXPECT_TRUE(files().appendToFile(folder / "log.txt", "a"));
    folder.write("log.txt", "a");
    EXPECT_EQ(files().appendToFile(folder / "log.txt", "b"), std::nullopt);
    EXPECT_EQ(folder.read("log.txt"), "ab");
}

TEST_F(Files, CreateDirectoriesGivesTheModeToTheFolderOnlyAndLeavesExistingOnes) {
    ::mkdir((folder / "Library").c_str(), 0750);
    // Fixes the mode of the parents made on the way: 0777 without 0022 is 0755. Without it the
    // result would depend on who runs the tests.
    auto old = ::umask(0022);
    // The slash at the end must not count as one more, empty component: Korvel is still the last
    // folder and the one that gets 0700.
    EXPECT_EQ(files().createDirectories(folder / "Library/Application Support/Korvel/", 0700),
              std::nullopt);
    EXPECT_EQ(files().createDirectories(folder / "new/parent/child", 0700), std::nullopt);
    ::umask(old);
    EXPECT_EQ(modeOf(folder / "Library"), 0750u);
    EXPECT_EQ(modeOf(folder / "Library/Application Support"), 0755u) << "the default";
    EXPECT_EQ(modeOf(folder / "Library/Application Support/Korvel"), 0700u);
    EXPECT_EQ(modeOf(folder / "new"), 0755u);
    EXPECT_EQ(modeOf(folder / "new/parent"), 0755u);
    EXPECT_EQ(modeOf(folder / "new/parent/child"), 0700u);
    // An existing folder is a success, yet the mode asked for is not applied to it.
    EXPECT_EQ(files().createDirectories(folder / "Library", 0700), std::nullopt);
    EXPECT_EQ(modeOf(folder / "Library"), 0750u);
    // A plain file in the middle of the path cannot hold a folder, so this has to fail.
    folder.write("plain", "");
    EXPECT_TRUE(files().createDirectories(folder / "plain/sub", 0700));
}

TEST_F(Files, SetPermissionsRefusesSymbolicLinksAndLeavesTheirTargets) {
    folder.write("target", "x");
    ::chmod((folder / "target").c_str(), 0644);
    ::symlink((folder / "target").c_str(), (folder / "link").c_str());
    // A plain chmod follows links and would change the target, so the target's mode is checked as
    // well as the failure.
    EXPECT_TRUE(files().setPermissions(folder / "link", 0600));
    EXPECT_EQ(modeOf(folder / "target"), 0644u);
    EXPECT_EQ(files().setPermissions(folder / "target", 0600), std::nullopt);
    EXPECT_EQ(modeOf(folder / "target"), 0600u);
    EXPECT_TRUE(files().setPermissions(folder / "absent", 0600));
}

TEST_F(Files, ListingIncludesHiddenEntriesAndTimesKeepTheirFraction) {
    folder.write(".hidden", "");
    folder.write("status.txt", "");
    // The entries for the folder itself and its parent are left out, though other names with a
    // leading dot are kept.
    EXPECT_EQ(files().listDirectory(folder.path()),
              (std::vector<std::string>{".hidden", "status.txt"}));
    EXPECT_FALSE(files().listDirectory(folder / "absent"));

    // The first element, the access time, is left alone; the second sets the modification time to
    // 1700000000 s plus 250000000 ns. A quarter is exact in a double, so the fraction can be
    // compared.
    timespec times[2] = {{0, UTIME_OMIT}, {1700000000, 250000000}};
    ::utimensat(AT_FDCWD, (folder / "status.txt").c_str(), times, 0);
    EXPECT_DOUBLE_EQ(*files().modificationTime(folder / "status.txt"), 1700000000.25);
    EXPECT_FALSE(files().modificationTime(folder / "absent"));
    EXPECT_TRUE(files().fileExists(folder / "status.txt"));
}

TEST_F(Files, IsDirectoryLooksAtTheEntryItself) {
    folder.write("backup/names.json", "{}");
    ::symlink((folder / "backup").c_str(), (folder / "link").c_str());
    EXPECT_TRUE(files().isDirectory(folder / "backup"));
    EXPECT_FALSE(files().isDirectory(folder / "backup/names.json"));
    // The link leads to a folder but is not one itself.
    EXPECT_FALSE(files().isDirectory(folder / "link"));
    EXPECT_FALSE(files().isDirectory(folder / "absent"));
}

TEST_F(Files, MacLocationsLiveUnderTheRootFolder) {
    EXPECT_EQ(host->realPath("/Applications/Quorvane Lisket.app"),
              folder / "root/Applications/Quorvane Lisket.app");
    // Shares its first letters with a Mac location but is another folder: the match must end at a
    // slash or at the end of the path.
    EXPECT_EQ(host->realPath("/ApplicationsX"), "/ApplicationsX");
    EXPECT_EQ(host->realPath(folder / "x"), folder / "x");
    // Takes the Mac path as it is: the file operations translate it themselves, and create the
    // root folder on the way.
    EXPECT_EQ(files().createDirectories("/Applications/Quorvane Lisket.app", 0755), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "root/Applications/Quorvane Lisket.app"));
    EXPECT_TRUE(files().fileExists("/Applications/Quorvane Lisket.app"));
}

TEST_F(Files, MovingNeverReplacesAndRemovingTakesLinksNotTheirTargets) {
    folder.write("new.app/Contents/Info.plist", "2");
    folder.write("old.app/Contents/Info.plist", "1");
    EXPECT_TRUE(files().moveItem(folder / "new.app", folder / "old.app"));
    EXPECT_EQ(folder.read("old.app/Contents/Info.plist"), "1");

    // The link sits inside the folder to be removed and leads out of it. A removal that followed
    // it would delete the kept file.
    folder.write("target/kept", "x");
    ::symlink((folder / "target").c_str(), (folder / "old.app/Contents/link").c_str());
    EXPECT_EQ(files().removeItem(folder / "old.app"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder / "old.app"));
    EXPECT_EQ(folder.read("target/kept"), "x");
    EXPECT_TRUE(files().removeItem(folder / "old.app")) << "nothing left to remove";

    // The same move as above now succeeds, since nothing is in its way any more.
    EXPECT_EQ(files().moveItem(folder / "new.app", folder / "old.app"), std::nullopt);
    EXPECT_EQ(folder.read("old.app/Contents/Info.plist"), "2");
    EXPECT_FALSE(std::filesystem::exists(folder / "new.app"));
}

TEST_F(Files, ExclusiveLockKeepsAnotherProcessOutUntilReleased) {
    // The parent tells the child to start through go; the child answers through got.
    int go[2], got[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(got), 0);
    // Forked before the lock exists, so the child shares no descriptor of it.
    pid_t child = ::fork();
    if (child == 0) {
        // The child waits for the parent's byte, which is sent once the parent holds the lock, and
        // so must block in lockExclusive. It leaves through _exit, so neither the fixture's
        // destructors nor the rest of the test program run in it.
        char c;
        [[maybe_unused]] auto r = ::read(go[0], &c, 1);
        auto own = files().lockExclusive(folder / ".lock");
        c = own ? 'y' : 'n';
        [[maybe_unused]] auto w = ::write(got[1], &c, 1);
        ::_exit(0);
    }
    auto lock = files().lockExclusive(folder / ".lock");
    ASSERT_TRUE(lock);
    ASSERT_EQ(::write(go[1], "x", 1), 1);
    pollfd poll{got[0], POLLIN, 0};
    // Zero means that the 50 ms passed with nothing to read, so the child is still waiting.
    EXPECT_EQ(::poll(&poll, 1, 50), 0) << "the child got the lock while it was held";
    // Destroying the lock object is what releases it; the blocking read below then waits for the
    // child's answer.
    lock.reset();
    char answer = 0;
    EXPECT_EQ(::read(got[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    ::waitpid(child, nullptr, 0);
    for (int fd : {go[0], go[1], got[0], got[1]}) ::close(fd);
}
