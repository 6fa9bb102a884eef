#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "process.h"
#include "support/files.h"

namespace e2e {

// A private machine for runs of the program: a temporary home, XDG folders, a world file and
// the simulated host's output folder, all removed afterwards. No session bus is given.
class KorvelRun {
public:
    KorvelRun();
    ~KorvelRun();
    KorvelRun(const KorvelRun&) = delete;
    KorvelRun& operator=(const KorvelRun&) = delete;

    void setWorld(const nlohmann::json& world);
    Environment environment() const;

    ProcessResult run(const std::vector<std::string>& arguments) const;
    Process start(const std::vector<std::string>& arguments) const;

    const std::filesystem::path& home() const { return home_; }
    std::filesystem::path configHome() const { return root_ / "config"; }
    std::filesystem::path storeFolder() const {
        return home_ / "Library/Application Support/Korvel";
    }
    std::filesystem::path namesFile() const { return storeFolder() / "names.json"; }
    std::filesystem::path coloursFile() const { return storeFolder() / "colours.json"; }
    std::filesystem::path stateFile() const { return root_ / "out/state.json"; }
    // The events the host recorded with this name, in order.
    std::vector<nlohmann::json> events(const std::string& name) const;

    // Overrides of the environment (a variable set to the empty string is left out).
    Environment overrides;

private:
    std::filesystem::path root_;
    std::filesystem::path home_;
};

using testsupport::readFile;
using testsupport::writeFile;
// Absent when the file is missing or is not JSON.
std::optional<nlohmann::json> readJSON(const std::filesystem::path& path);
// The entry's own permission bits, links not followed.
unsigned fileMode(const std::filesystem::path& path);
// Polls until `condition` holds or `timeout` passes; gives the last answer.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace e2e
