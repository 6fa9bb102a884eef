#pragma once

#include "platform/files.h"
#include "platform/linux/local_path.h"
#include "platform/linux/system_calls.h"

namespace linuxhost {

// The file manager on real files, each path taken where `localPath` says it lies; failures name
// the path as the program gave it. The system calls of the store's operations go through
// `calls`, so a test can make any one of them fail. An atomic write first removes the temporary
// files that earlier writers into the same folder left when they died before renaming theirs
// (see temporary_files.h).
class PosixFileSystem : public platform::FileSystem {
public:
    PosixFileSystem(std::string home, SystemCalls& calls, LocalPath localPath = samePath);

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
    SystemCalls& calls_;
    LocalPath local_;
};

}  // namespace linuxhost
