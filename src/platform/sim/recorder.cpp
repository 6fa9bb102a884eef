/*
 * Keeps a JSON state in memory, mirrors it to state.json and appends events to events.jsonl.
 * setState holds mutex_ through both the change and the write, so the file's versions follow the
 * order of the changes.
 */
#include "platform/sim/recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/linux/posix_files.h"

namespace sim {

// "windows" is there from the start as an empty list, though state.json is first written when the
// state changes.
Recorder::Recorder(std::optional<std::string> outDir, platform::Clock& clock)
    : outDir_(std::move(outDir)), clock_(clock), state_{{"windows", nlohmann::json::array()}} {}

void Recorder::setState(const std::string& key, nlohmann::json value) {
    std::lock_guard lock(mutex_);
    // The change is made on a copy for comparison: setting a key to its present value, or removing
    // an absent one, writes nothing.
    nlohmann::json next = state_;
    if (value.is_null())
        next.erase(key);
    else
        next[key] = std::move(value);
    if (next == state_) return;
    state_ = std::move(next);
    writeState();
}

nlohmann::json Recorder::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

// Reads state_ without locking, so the caller must hold mutex_.
void Recorder::writeState() {
    if (!outDir_) return;
    linuxhost::createDirectoriesAt(*outDir_, 0755);
    linuxhost::writeAtomically(*outDir_ + "/state.json", state_.dump(2) + "\n", 0644);
}

void Recorder::writeFile(const std::string& name, const std::string& bytes) {
    if (!outDir_) return;
    linuxhost::createDirectoriesAt(*outDir_, 0755);
    linuxhost::writeAtomically(*outDir_ + "/" + name, bytes, 0644);
}

void Recorder::recordEvent(const std::string& name, nlohmann::json fields) {
    if (!outDir_) return;
    nlohmann::json line{{"t", clock_.systemUptime()}, {"event", name}};
    // Copied in last, so a field named "t" or "event" replaces the standard one.
    for (auto& [key, value] : fields.items()) line[key] = value;
    std::string bytes = line.dump() + "\n";
    std::lock_guard lock(mutex_);
    linuxhost::createDirectoriesAt(*outDir_, 0755);
    // One write on an append-only descriptor: lines of several processes never interleave.
    int fd = ::open((*outDir_ + "/events.jsonl").c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                    0644);
    if (fd < 0) return;
    [[maybe_unused]] auto written = ::write(fd, bytes.data(), bytes.size());
    ::close(fd);
}

}  // namespace sim
