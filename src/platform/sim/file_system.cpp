#include "platform/sim/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/sim/posix_files.h"
#include "platform/sim/temporary_files.h"

namespace sim {

namespace {

class FlockLock : public platform::FileLock {
public:
    FlockLock(int fd, SystemCalls& calls) : fd_(fd), calls_(calls) {}
    ~FlockLock() override { calls_.close(fd_); }  // closing releases the lock

private:
    int fd_;
    SystemCalls& calls_;
};

platform::FileResult failure(const std::string& path, int error) {
    if (error == 0) return std::nullopt;
    return platform::FileError{path + ": " + systemErrorText(error)};
}

}  // namespace

SimFileSystem::SimFileSystem(std::string home, const MacLocations& locations, Recorder& recorder,
                             SystemCalls& calls)
    : home_(std::move(home)), locations_(locations), recorder_(recorder), calls_(calls) {}

std::string SimFileSystem::homeDirectory() {
    return home_;
}

std::optional<std::string> SimFileSystem::readFile(const std::string& path) {
    return readWhole(locations_.real(path), calls_);
}

platform::FileResult SimFileSystem::writeFileAtomically(const std::string& path,
                                                        const std::string& bytes, unsigned mode) {
    auto real = locations_.real(path);
    // Nobody else would ever remove them.
    removeAbandonedTemporaryFiles(std::filesystem::path(real).parent_path().string(), calls_);
    return failure(path, writeAtomically(real, bytes, mode, calls_));
}

platform::FileResult SimFileSystem::appendToFile(const std::string& path,
                                                 const std::string& bytes) {
    return failure(path, appendTo(locations_.real(path), bytes, calls_));
}

platform::FileResult SimFileSystem::createDirectories(const std::string& path, unsigned mode) {
    return failure(
        path, createDirectoriesAt(locations_.real(path), mode, ParentFolders::defaultMode, calls_));
}

platform::FileResult SimFileSystem::setPermissions(const std::string& macPath, unsigned mode) {
    auto path = locations_.real(macPath);
    struct stat st {};
    if (calls_.lstat(path.c_str(), &st) != 0) return failure(macPath, errno);
    if (S_ISLNK(st.st_mode))
        return platform::FileError{macPath + ": is a symbolic link; its target is left alone"};
    if ((st.st_mode & 07777) == mode) return std::nullopt;
    // Should the entry become a link between the look and the change, this refuses it too.
    if (calls_.chmodNoFollow(path.c_str(), mode) != 0) return failure(macPath, errno);
    return std::nullopt;
}

std::optional<std::vector<std::string>> SimFileSystem::listDirectory(const std::string& path) {
    DIR* dir = calls_.opendir(locations_.real(path).c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    while (auto entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool SimFileSystem::fileExists(const std::string& path) {
    struct stat st {};
    return calls_.stat(locations_.real(path).c_str(), &st) == 0;
}

bool SimFileSystem::isDirectory(const std::string& path) {
    struct stat st {};
    return calls_.lstat(locations_.real(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<double> SimFileSystem::modificationTime(const std::string& path) {
    struct stat st {};
    if (::stat(locations_.real(path).c_str(), &st) != 0) return std::nullopt;
    return static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) / 1e9;
}

platform::FileResult SimFileSystem::moveItem(const std::string& from, const std::string& to) {
    // The platform's move never replaces what is at the destination.
    if (::renameat2(AT_FDCWD, locations_.real(from).c_str(), AT_FDCWD, locations_.real(to).c_str(),
                    RENAME_NOREPLACE) != 0)
        return failure(from, errno);
    recorder_.recordEvent("moveItem", {{"from", from}, {"to", to}});
    return std::nullopt;
}

platform::FileResult SimFileSystem::removeItem(const std::string& macPath) {
    std::filesystem::path path = locations_.real(macPath);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return failure(macPath, ENOENT);
    std::filesystem::remove_all(path, error);
    if (error) return failure(macPath, error.value());
    recorder_.recordEvent("removeItem", {{"path", macPath}});
    return std::nullopt;
}

std::unique_ptr<platform::FileLock> SimFileSystem::lockExclusive(const std::string& path) {
    int fd = calls_.open(locations_.real(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    while (calls_.flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            calls_.close(fd);
            return nullptr;
        }
    }
    return std::make_unique<FlockLock>(fd, calls_);
}

}  // namespace sim
