/*
 * Keeps one JSON file per registered process in a shared folder, named by pid, and lists the
 * processes whose files still match a live one. Each entry pairs the pid with the process's start
 * time, so a later process that got the same pid does not pass for the registered one.
 * registerSelf writes the entry and the destructor withdraws it; liveInstances deletes entries
 * left behind by processes that have ended.
 */
#include "platform/sim/instance_registry.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/sim/posix_files.h"

namespace sim {

using nlohmann::json;

std::optional<unsigned long long> processStartTime(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    // The command name may hold spaces and parentheses: fields count from the last ")".
    auto close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    // Skips the ")" and the space after it: for "42 (a) b) S 1 7", reading starts at "S". The loop
    // then consumes fields 3 to 21, which leaves field 22 next.
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    // After the name: state is field 3, start time field 22.
    for (int index = 3; index < 22; ++index)
        if (!(fields >> field)) return std::nullopt;
    unsigned long long start = 0;
    if (!(fields >> start)) return std::nullopt;
    return start;
}

namespace {

bool isAlive(int pid, unsigned long long startTime) {
    // kill takes 0 and negative numbers as process groups, so they must not reach it.
    if (pid <= 0) return false;
    // Signal 0 only asks whether the process exists; EPERM means that it does, but belongs to
    // another user.
    if (::kill(pid, 0) != 0 && errno != EPERM) return false;
    // An unreadable start time is nullopt, which equals no number, so the process counts as gone.
    return processStartTime(pid) == startTime;
}

std::optional<std::string> optionalString(const json& j, const char* key) {
    if (j.contains(key) && j[key].is_string()) return j[key].get<std::string>();
    return std::nullopt;
}

}  // namespace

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
    if (!start) return;
    json entry{{"pid", pid}, {"startTime", *start}};
    if (self.bundleIdentifier) entry["bundleIdentifier"] = *self.bundleIdentifier;
    if (self.localizedName) entry["localizedName"] = *self.localizedName;
    if (self.bundlePath) entry["bundleURL"] = *self.bundlePath;
    if (createDirectoriesAt(folder_, 0700)) return;
    if (writeAtomically(entryPath(pid), entry.dump(), 0600)) return;
    // Set only once the entry is written, so the destructor never unlinks a file that this object
    // did not write.
    registeredPid_ = pid;
}

std::vector<platform::RunningApplication> InstanceRegistry::liveInstances() const {
    struct Entry {
        unsigned long long start;
        platform::RunningApplication app;
    };
    std::vector<Entry> live;
    std::error_code error;
    // A folder that does not exist sets `error` and gives an empty range, so the result is an
    // empty list.
    for (auto& file : std::filesystem::directory_iterator(folder_, error)) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        // With exceptions off, text that does not parse gives a discarded value, which is not an
        // object: the file is skipped but not deleted.
        auto entry = json::parse(in, nullptr, false);
        if (!entry.is_object() || !entry.contains("pid") || !entry["pid"].is_number_integer() ||
            !entry.contains("startTime") || !entry["startTime"].is_number_unsigned())
            continue;
        int pid = entry["pid"].get<int>();
        auto start = entry["startTime"].get<unsigned long long>();
        if (!isAlive(pid, start)) {
            std::filesystem::remove(file.path(), error);
            continue;
        }
        platform::RunningApplication app;
        app.processIdentifier = pid;
        app.bundleIdentifier = optionalString(entry, "bundleIdentifier");
        app.localizedName = optionalString(entry, "localizedName");
        app.bundlePath = optionalString(entry, "bundleURL");
        live.push_back({start, std::move(app)});
    }
    // Oldest first; processes started in the same clock tick are ordered by pid, so the result
    // does not depend on the folder's order.
    std::sort(live.begin(), live.end(), [](const Entry& a, const Entry& b) {
        return a.start != b.start ? a.start < b.start
                                  : a.app.processIdentifier < b.app.processIdentifier;
    });
    std::vector<platform::RunningApplication> apps;
    for (auto& e : live) apps.push_back(std::move(e.app));
    return apps;
}

}  // namespace sim
