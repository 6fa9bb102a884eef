#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/linux/fault_injection.h"
#include "platform/sim/sim_host.h"
#include "store/store.h"
#include "support/files.h"

// A simulated host over a fresh, empty home folder, removed afterwards.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvel-store-XXXXXX");
        home = mkdtemp(pattern.data());
        sim::HostOptions options;
        options.world = nlohmann::json::object();
        options.home = home.string();
        options.xdgConfigHome = (home / ".config").string();
        options.xdgDataHome = (home / ".local/share").string();
        options.clock = clock;
        options.systemCalls = faults;
        host = sim::makeHost(options);
        store = std::make_unique<store::Store>(*host);
    }
    ~StoreTest() override { std::filesystem::remove_all(home); }

    std::filesystem::path folder() const { return home / "Library/Application Support/Korvel"; }

    static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        testsupport::writeFile(path, bytes);
    }
    static std::string readFile(const std::filesystem::path& path) {
        return testsupport::readFile(path);
    }
    // Permission bits of the entry itself, not of what a link points to.
    static unsigned mode(const std::filesystem::path& path) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0) return 0;
        return info.st_mode & 07777;
    }

    std::filesystem::path home;
    // Stands at 2027-01-15 08:00:00 UTC.
    std::shared_ptr<sim::ManualClock> clock = std::make_shared<sim::ManualClock>(1000, 1.8e9);
    // Disarmed unless a test arms it: the file system's calls are made as usual.
    std::shared_ptr<linuxhost::FaultInjection> faults =
        std::make_shared<linuxhost::FaultInjection>();
    std::unique_ptr<platform::Host> host;
    std::unique_ptr<store::Store> store;
};
