/*
 * Checks that a temporary file's name identifies the process that wrote it, and that a sweep of a
 * folder removes the files of writers that are gone. One test parses a freshly made name and a
 * table of good and malformed ones. The other plants files named after a live child, this process
 * and an ended child, then sweeps once while the first child lives and once after it has ended.
 * Pid and start time are used together because the system reuses pids.
 */
#include "platform/linux/temporary_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/linux/posix_files.h"
#include "platform/linux/process_identity.h"
#include "temp_folder.h"

namespace {

// A child process that waits until it is killed.
class Sleeper {
public:
    Sleeper() : pid_(::fork()) {
        if (pid_ == 0) {
            // pause returns after a handled signal, so it is called again; the child must never
            // run on into the test's code.
            for (;;) ::pause();
        }
    }
    ~Sleeper() { end(); }
    // A copy would kill and wait for the same pid a second time.
    Sleeper(const Sleeper&) = delete;
    Sleeper& operator=(const Sleeper&) = delete;

    int pid() const { return pid_; }
    void end() {
        // A failed fork leaves -1 here, and kill(-1) would signal every process this one may
        // signal. The flag lets a test end the child early and the destructor call this again.
        if (pid_ <= 0 || ended_) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        // By now waitpid has reaped the child. A killed but unreaped child would still hold its
        // pid.
        ended_ = true;
    }

private:
    pid_t pid_;
    bool ended_ = false;
};

// Pid 812 and start time 99 give ".names.json.812-99.0.tmp".
std::string newName(int pid, unsigned long long start) {
    return ".names.json." + std::to_string(pid) + "-" + std::to_string(start) + ".0.tmp";
}
// Without a start time, only the pid can tell whether the writer still runs.
std::string oldName(int pid) {
    return ".names.json." + std::to_string(pid) + ".3.tmp";
}

std::set<std::string> entries(const TempFolder& folder) {
    std::set<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(TemporaryFiles, NamesTellTheirWriterAndNothingElseCountsAsOne) {
    auto name =
        std::filesystem::path(linuxhost::temporaryNameFor("/store/colours.json")).filename();
    EXPECT_TRUE(name.string().starts_with(".colours.json."));
    auto writer = linuxhost::temporaryWriter(name.string());
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->pid, ::getpid());
    EXPECT_EQ(writer->startTime, linuxhost::ownStartTime());
    EXPECT_FALSE(linuxhost::isAbandoned(*writer));

    struct Case {
        const char* name;
        int pid;  // 0: not a temporary file
        std::optional<unsigned long long> start;
    };
    // In the first name 812 is the pid, 99 the start time and 4 the count, which is not among the
    // values compared below.
    const Case cases[] = {
        {".names.json.812-99.4.tmp", 812, 99},
        {".names.json.812.4.tmp", 812, std::nullopt},  // as earlier versions named them
        {".a.b.c.7-1.0.tmp", 7, 1},
        {"names.json", 0, {}},
        {".lock", 0, {}},
        {"names.json.unreadable-20270115-080000", 0, {}},
        {"names.json.812-99.4.tmp", 0, {}},  // not hidden
        {".names.json.812-99.tmp", 0, {}},   // no count
        {".812-99.4.tmp", 0, {}},            // no target
        {".names.json.x-99.4.tmp", 0, {}},
        {".names.json.812-.4.tmp", 0, {}},
        {".names.json.0.4.tmp", 0, {}},
        {".names.json.-5.4.tmp", 0, {}},
        {".names.json.99999999999.4.tmp", 0, {}},
    };
    for (auto& c : cases) {
        auto found = linuxhost::temporaryWriter(c.name);
        if (c.pid == 0) {
            EXPECT_FALSE(found) << c.name;
            continue;
        }
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(found->pid, c.pid) << c.name;
        EXPECT_EQ(found->startTime, c.start) << c.name;
    }
}

TEST(TemporaryFiles, OnlyFilesOfWritersThatAreGoneAreRemoved) {
    TempFolder folder;
    Sleeper writer;
    auto writerStart = linuxhost::processStartTime(writer.pid());
    ASSERT_TRUE(writerStart);
    int ownPid = ::getpid();
    auto ownStart = linuxhost::ownStartTime();
    ASSERT_TRUE(ownStart);
    int goneWriter = 0;
    {
        // Leaving this scope kills and reaps the child, so its pid is kept as that of a writer
        // that has ended.
        Sleeper gone;
        goneWriter = gone.pid();
    }

    const std::set<std::string> kept = {
        newName(writer.pid(), *writerStart),
        oldName(writer.pid()),  // the pid alone runs: it may still be the writer
        newName(ownPid, *ownStart),
        "names.json",
        ".lock",
        "names.json.unreadable-20270115-080000",
    };
    // The ended child's files go whatever start time they name. This process's pid with a start
    // time one higher stands for an earlier or later owner of the same pid.
    const std::set<std::string> removed = {
        newName(goneWriter, 1), oldName(goneWriter),
        newName(ownPid, *ownStart + 1),  // the pid runs again, in another process
    };
    for (auto& name : kept) folder.write(name, "{}");
    for (auto& name : removed) folder.write(name, "{");

    linuxhost::removeAbandonedTemporaryFiles(folder.path(), linuxhost::directSystemCalls());
    EXPECT_EQ(entries(folder), kept);

    // Nothing in the folder changes between the sweeps; only the writer's end makes its two files
    // removable.
    writer.end();
    linuxhost::removeAbandonedTemporaryFiles(folder.path(), linuxhost::directSystemCalls());
    auto left = kept;
    left.erase(newName(writer.pid(), *writerStart));
    left.erase(oldName(writer.pid()));
    EXPECT_EQ(entries(folder), left);
}
