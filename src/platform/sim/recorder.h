#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace sim {

// Makes what the program shows and does observable from outside: state.json, replaced
// atomically whenever a part of it changes, and events.jsonl, one event per line. Without an
// output folder it keeps the state in memory and writes nothing. Safe from any thread.
class Recorder {
public:
    Recorder(std::optional<std::string> outDir, platform::Clock& clock);

    // One key of state.json ("activationPolicy", "statusItem", "timer", "windows", ...);
    // null removes it. Writes the file only when the state really changed.
    void setState(const std::string& key, nlohmann::json value);
    nlohmann::json state() const;

    // Appends {"t": uptime, "event": name, ...fields}.
    void recordEvent(const std::string& name, nlohmann::json fields = nlohmann::json::object());

    // Whether there is an output folder, so that work done only for it can be skipped.
    bool writesFiles() const { return outDir_.has_value(); }
    // Replaces the file of that name in the output folder atomically; nothing without one.
    void writeFile(const std::string& name, const std::string& bytes);

private:
    void writeState();

    std::optional<std::string> outDir_;
    platform::Clock& clock_;
    mutable std::mutex mutex_;
    nlohmann::json state_;
};

}  // namespace sim
