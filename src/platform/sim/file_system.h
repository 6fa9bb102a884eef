#pragma once

#include "platform/files.h"
#include "platform/sim/mac_locations.h"
#include "platform/sim/recorder.h"
#include "platform/sim/system_calls.h"

namespace sim {

// The file manager on real files; macOS system locations go through `locations`. Moving and
// removing whole items, what the program does to bundles, are recorded as events. The system
// calls of the store's operations go through `calls`, so a test can make any one of them fail.
// An atomic write first removes the temporary files that earlier writers into the same folder
// left when they died before renaming theirs (see temporary_files.h).
class SimFileSystem : public platform::FileSystem {
public:
    SimFileSystem(std::string home, const MacLocations& locations, Recorder& recorder,
                  SystemCalls& calls);

    std::string homeDirectory() override;
    std::optional<std::string> readFile(const std::string& path) override;
    platform::FileResult writeFileAtomically(const std::string& path, const std::string& bytes,
                                             unsigned mode) override;
    platform::FileResult appendToFile(const std::string& path, const std::string& bytes) override;
    platform::FileResult createDirectories(const std::string& path, unsigned mode) override;
    platform::FileResult setPermissions(const std::string& path, unsigned mode) override;
    std::optional<std::vector<std::string>> listDirectory(const std::string& path) override;
    bool fileExists(const std::string& path) override;
    bool isDirectory(const std::string& path) override;
    std::optional<double> modificationTime(const std::string& path) override;
    platform::FileResult moveItem(const std::string& from, const std::string& to) override;
    platform::FileResult removeItem(const std::string& path) override;
    // Null when the lock file cannot be opened.
    std::unique_ptr<platform::FileLock> lockExclusive(const std::string& path) override;

private:
    std::string home_;
    const MacLocations& locations_;
    Recorder& recorder_;
    SystemCalls& calls_;
};

}  // namespace sim
