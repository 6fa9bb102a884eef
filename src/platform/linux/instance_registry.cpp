/*
 * Keeps one JSON file per process, named by its pid, and works out from these files which
 * instances are running. `registerSelf` holds the folder's lock while it reads the existing
 * entries, picks a later launch date and writes its own file. `liveInstances` reads the same files
 * through `entries`, sets aside those whose process has gone and deletes them. Malformed files are
 * passed over and left in place.
 */
#include "platform/linux/instance_registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/linux/posix_files.h"
#include "platform/linux/process_identity.h"

namespace linuxhost {

using nlohmann::json;

namespace {

std::optional<std::string> optionalString(const json& j, const char* key) {
    if (j.contains(key) && j[key].is_string()) return j[key].get<std::string>();
    return std::nullopt;
}

bool hasUnsigned(const json& j, const char* key) {
    return j.contains(key) && j[key].is_number_unsigned();
}

bool hasNumber(const json& j, const char* key) {
    return j.contains(key) && j[key].is_number();
}

// Seconds since 1 January 1970, as the platform's launch dates are.
double wallClockNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Held while an instance enters, so entering is one step for every other process.
class FolderLock {
public:
    explicit FolderLock(const std::string& path)
        : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        // The call blocks until the current holder lets go. A signal can interrupt that wait with
        // EINTR, so it is started again.
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    // Closing the descriptor releases the lock; the kernel does the same if the process dies while
    // holding it.
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor and end the lock early.
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

}  // namespace

// What one file says, with its path so that a stale entry can be deleted, and the start time that
// tells its process from a later one with the same pid.
struct InstanceRegistry::Entry {
    std::filesystem::path file;
    unsigned long long startTime = 0;
    platform::RunningApplication app;
};

InstanceRegistry::InstanceRegistry(std::string folder) : folder_(std::move(folder)) {}

InstanceRegistry::~InstanceRegistry() {
    // A forked child shares this object but must not withdraw its parent's entry.
    if (registeredPid_ && *registeredPid_ == ::getpid())
        ::unlink(entryPath(*registeredPid_).c_str());
}

std::string InstanceRegistry::entryPath(int pid) const {
    return folder_ + "/" + std::to_string(pid) + ".json";
}

void InstanceRegistry::registerSelf(const platform::RunningApplication& self) {
    int pid = ::getpid();
    auto start = processStartTime(pid);
    // Without a start time no reader could match the entry to this process, so none is written.
    if (!start) return;
    if (createDirectoriesAt(folder_, 0700)) return;
    // The folder must exist before its lock file can be created. `entries` skips ".lock", which
    // has no ".json" extension.
    FolderLock lock(folder_ + "/.lock");
    // Later than every entry there, even on a clock too coarse to tell two moments apart or
    // one set back meanwhile.
    auto launched = wallClockNow();
    // `launched` only grows, so after the loop it exceeds every date seen, whatever the order.
    // With the clock at 100 and entries at 100 and 105, it becomes the next double above 100, then
    // the next above 105.
    for (auto& other : entries())
        if (other.app.launchDate && *other.app.launchDate >= launched)
            launched = std::nextafter(*other.app.launchDate, HUGE_VAL);
    json entry{{"pid", pid}, {"startTime", *start}, {"launchDate", launched}};
    if (self.bundleIdentifier) entry["bundleIdentifier"] = *self.bundleIdentifier;
    if (self.localizedName) entry["localizedName"] = *self.localizedName;
    if (self.bundlePath) entry["bundleURL"] = *self.bundlePath;
    if (writeAtomically(entryPath(pid), entry.dump(), 0600)) return;
    // Set only after the file is written, so the destructor has nothing to withdraw when
    // registration failed.
    registeredPid_ = pid;
}

std::vector<InstanceRegistry::Entry> InstanceRegistry::entries() const {
    std::vector<Entry> found;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no files instead of an exception.
    for (auto& file : std::filesystem::directory_iterator(folder_, error)) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        // Parsing without exceptions turns broken or empty text into a discarded value, which
        // fails the object test below. The type tests matter too, since `get` throws on a value of
        // the wrong type.
        auto entry = json::parse(in, nullptr, false);
        if (!entry.is_object() || !entry.contains("pid") || !entry["pid"].is_number_integer() ||
            !hasUnsigned(entry, "startTime") || !hasNumber(entry, "launchDate"))
            continue;
        Entry e{file.path(), entry["startTime"].get<unsigned long long>(), {}};
        e.app.processIdentifier = entry["pid"].get<int>();
        e.app.launchDate = entry["launchDate"].get<double>();
        e.app.bundleIdentifier = optionalString(entry, "bundleIdentifier");
        e.app.localizedName = optionalString(entry, "localizedName");
        e.app.bundlePath = optionalString(entry, "bundleURL");
        found.push_back(std::move(e));
    }
    return found;
}

std::vector<platform::RunningApplication> InstanceRegistry::liveInstances() const {
    std::vector<Entry> live;
    for (auto& entry : entries()) {
        // If a file records pid 4120 with start time 500 and pid 4120 now belongs to a process
        // started at 900, the entry is stale.
        if (processRuns(entry.app.processIdentifier, entry.startTime)) {
            live.push_back(std::move(entry));
        } else {
            // A failed removal is ignored: the entry is already left out of the result, and a
            // later call tries again.
            std::error_code error;
            std::filesystem::remove(entry.file, error);
        }
    }
    std::vector<platform::RunningApplication> apps;
    for (auto& e : live) apps.push_back(std::move(e.app));
    // Directory iteration has no set order, so the list is sorted before it is returned.
    return platform::inStartOrder(std::move(apps));
}

}  // namespace linuxhost
