#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sim/sim_host.h"
#include "support/files.h"

namespace test {

// A simulated machine in a temporary folder, removed afterwards: a home, a root for the
// system's locations (KORVEL_SIM_ROOT), XDG data (the Trash) and the host's output folder.
// The wall clock stands still, so Trash dates are known.
class TemporaryMachine {
public:
    explicit TemporaryMachine(const nlohmann::json& world = nlohmann::json::object()) {
        std::string pattern = std::filesystem::temp_directory_path() / "korvel-machine-XXXXXX";
        folder_ = ::mkdtemp(pattern.data());
        for (auto* part : {"home", "root", "data", "out"})
            std::filesystem::create_directories(folder_ / part);
        clock = std::make_shared<sim::ManualClock>();
        sim::HostOptions options;
        options.world = world;
        options.home = home().string();
        options.root = root().string();
        options.xdgDataHome = (folder_ / "data").string();
        options.outDir = (folder_ / "out").string();
        options.clock = clock;
        host_ = sim::makeHost(options);
    }
    ~TemporaryMachine() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TemporaryMachine(const TemporaryMachine&) = delete;
    TemporaryMachine& operator=(const TemporaryMachine&) = delete;

    sim::SimHost& host() { return *host_; }
    std::filesystem::path home() const { return folder_ / "home"; }
    std::filesystem::path root() const { return folder_ / "root"; }
    std::filesystem::path trash() const { return folder_ / "data/Trash"; }
    // Where a location of the simulated Mac lies on this machine.
    std::filesystem::path real(const std::string& macPath) const {
        return host_->realPath(macPath);
    }

    // The events of that name, in the order they happened.
    std::vector<nlohmann::json> events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        for (auto& event : allEvents())
            if (event["event"] == name) found.push_back(event);
        return found;
    }
    // The name of every event, in order.
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (auto& event : allEvents()) names.push_back(event["event"]);
        return names;
    }
    std::vector<nlohmann::json> allEvents() const {
        std::vector<nlohmann::json> all;
        std::ifstream file(folder_ / "out/events.jsonl");
        for (std::string line; std::getline(file, line);)
            all.push_back(nlohmann::json::parse(line));
        return all;
    }

    // A small application bundle: its executable and property list.
    void makeBundle(const std::filesystem::path& path, const std::string& version = "1") const {
        writeFile(path / "Contents/Info.plist", "<plist>" + version + "</plist>");
        writeFile(path / "Contents/MacOS/korvel", "#!/bin/sh\n");
        std::filesystem::permissions(path / "Contents/MacOS/korvel",
                                     std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
    }

    static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        testsupport::writeFile(path, bytes);
    }
    static std::string readFile(const std::filesystem::path& path) {
        return testsupport::readFile(path);
    }

    std::shared_ptr<sim::ManualClock> clock;

private:
    std::filesystem::path folder_;
    std::unique_ptr<sim::SimHost> host_;
};

}  // namespace test
