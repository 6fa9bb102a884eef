/*
 * Carries out the program's file operations on this machine. Paths first go through `local_`, and
 * the operation acts on the result, while error texts name the path the caller gave. An empty
 * `FileResult` means success; `failure` builds the others from an errno value. Queries answer with
 * an empty optional or false when the system call fails.
 */
#include "platform/linux/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/linux/posix_files.h"
#include "platform/linux/temporary_files.h"

namespace linuxhost {

namespace {

// Owns the locked descriptor for as long as the caller keeps the object. It holds `calls_` by
// reference, so those calls must outlive the lock.
class FlockLock : public platform::FileLock {
public:
    FlockLock(int fd, SystemCalls& calls) : fd_(fd), calls_(calls) {}
    ~FlockLock() override { calls_.close(fd_); }  // closing releases the lock

private:
    int fd_;
    SystemCalls& calls_;
};

// Zero becomes the empty result, so a helper's error code can be passed straight in. ENOENT for
// "/a/b" gives "/a/b: " and the system's text for it.
platform::FileResult failure(const std::string& path, int error) {
    if (error == 0) return std::nullopt;
    return platform::FileError{path + ": " + systemErrorText(error)};
}

}  // namespace

PosixFileSystem::PosixFileSystem(std::string home, SystemCalls& calls, LocalPath localPath)
    : home_(std::move(home)), calls_(calls), local_(std::move(localPath)) {}

std::string PosixFileSystem::homeDirectory() {
    return home_;
}

std::optional<std::string> PosixFileSystem::readFile(const std::string& path) {
    return readWhole(local_(path), calls_);
}

platform::FileResult PosixFileSystem::writeFileAtomically(const std::string& path,
                                                          const std::string& bytes, unsigned mode) {
    auto local = local_(path);
    // Nobody else would ever remove them.
    removeAbandonedTemporaryFiles(std::filesystem::path(local).parent_path().string(), calls_);
    return failure(path, writeAtomically(local, bytes, mode, calls_));
}

platform::FileResult PosixFileSystem::appendToFile(const std::string& path,
                                                   const std::string& bytes) {
    return failure(path, appendTo(local_(path), bytes, calls_));
}

platform::FileResult PosixFileSystem::createDirectories(const std::string& path, unsigned mode) {
    return failure(path,
                   createDirectoriesAt(local_(path), mode, ParentFolders::defaultMode, calls_));
}

platform::FileResult PosixFileSystem::setPermissions(const std::string& path, unsigned mode) {
    auto local = local_(path);
    struct stat st {};
    // `lstat` looks at the entry itself; `stat` would follow a link and hide it from the next
    // test.
    if (calls_.lstat(local.c_str(), &st) != 0) return failure(path, errno);
    if (S_ISLNK(st.st_mode))
        return platform::FileError{path + ": is a symbolic link; its target is left alone"};
    // The mask drops the file type bits: 0100600 becomes 0600, which equals a requested 0600, so
    // nothing is changed.
    if ((st.st_mode & 07777) == mode) return std::nullopt;
    // Should the entry become a link between the look and the change, this refuses it too.
    if (calls_.chmodNoFollow(local.c_str(), mode) != 0) return failure(path, errno);
    return std::nullopt;
}

// Null means the folder could not be opened; an empty folder gives an empty list.
std::optional<std::vector<std::string>> PosixFileSystem::listDirectory(const std::string& path) {
    DIR* dir = calls_.opendir(local_(path).c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    while (auto entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    ::closedir(dir);
    // `readdir` returns names in no set order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// Follows links, so a link whose target is missing does not exist here.
bool PosixFileSystem::fileExists(const std::string& path) {
    struct stat st {};
    return calls_.stat(local_(path).c_str(), &st) == 0;
}

// Does not follow links, so a link to a folder is not a folder here, though `fileExists` accepts
// it.
bool PosixFileSystem::isDirectory(const std::string& path) {
    struct stat st {};
    return calls_.lstat(local_(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Seconds with their fraction: 5 s and 250000000 ns give 5.25. For a link, the time is its
// target's.
std::optional<double> PosixFileSystem::modificationTime(const std::string& path) {
    struct stat st {};
    if (::stat(local_(path).c_str(), &st) != 0) return std::nullopt;
    return static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) / 1e9;
}

// The kernel tests the destination and renames in one step, so nothing can appear there in
// between; an occupied destination fails with EEXIST.
platform::FileResult PosixFileSystem::moveItem(const std::string& from, const std::string& to) {
    // The platform's move never replaces what is at the destination.
    if (::renameat2(AT_FDCWD, local_(from).c_str(), AT_FDCWD, local_(to).c_str(),
                    RENAME_NOREPLACE) != 0)
        return failure(from, errno);
    return std::nullopt;
}

platform::FileResult PosixFileSystem::removeItem(const std::string& path) {
    std::filesystem::path local = local_(path);
    std::error_code error;
    // `remove_all` treats a missing path as success, so absence is reported here. Looking without
    // following links lets a dangling link still be removed.
    if (!std::filesystem::exists(std::filesystem::symlink_status(local, error)))
        return failure(path, ENOENT);
    std::filesystem::remove_all(local, error);
    if (error) return failure(path, error.value());
    return std::nullopt;
}

// Waits until the lock is free, trying again after a signal, and returns null on other errors. The
// lock belongs to this one opening of the file, so a second call for the same path waits even
// within this process; a thread that still holds the first would wait for itself. The file stays
// after the lock is released.
std::unique_ptr<platform::FileLock> PosixFileSystem::lockExclusive(const std::string& path) {
    int fd = calls_.open(local_(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    while (calls_.flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            calls_.close(fd);
            return nullptr;
        }
    }
    return std::make_unique<FlockLock>(fd, calls_);
}

}  // namespace linuxhost
