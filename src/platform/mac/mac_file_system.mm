#import "platform/mac/mac_file_system.h"

#import <Foundation/Foundation.h>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/mac/cf_values.h"
#import "platform/mac/foundation_conversions.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

platform::FileError failure(const std::string& path, int error) {
    return platform::FileError{path + ": " + std::strerror(error)};
}

platform::FileResult outcome(const std::string& path, int error) {
    if (error == 0) return std::nullopt;
    return failure(path, error);
}

// 0, or the errno value of the failure.
int writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

// A new file with exactly `mode` (the umask neither loosens nor tightens it), holding `bytes`
// and on the disk; 0, or the errno value of the failure.
int writeNewFile(const std::string& path, const std::string& bytes, unsigned mode) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return errno;
    int error = ::fchmod(fd, static_cast<mode_t>(mode)) != 0 ? errno : writeAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

class FlockLock : public platform::FileLock {
public:
    explicit FlockLock(int fd) : fd_(fd) {}
    ~FlockLock() override { ::close(fd_); }  // closing releases the lock
    FlockLock(const FlockLock&) = delete;
    FlockLock& operator=(const FlockLock&) = delete;

private:
    int fd_;
};

class MacFileSystem : public platform::FileSystem {
public:
    std::string homeDirectory() override {
        return stringOf((__bridge CFStringRef)NSHomeDirectory()).value_or("");
    }

    std::optional<std::string> readFile(const std::string& path) override {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return std::nullopt;
        std::string bytes;
        char chunk[16384];
        for (;;) {
            ssize_t count = ::read(fd, chunk, sizeof chunk);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) {
                ::close(fd);
                if (count < 0) return std::nullopt;
                return bytes;
            }
            bytes.append(chunk, static_cast<std::size_t>(count));
        }
    }

    // The new file is written in a folder of the system's own for replacing items, on the
    // target's volume, then renamed over the target. The system empties such folders, so what a
    // writer that died half way left there goes too.
    platform::FileResult writeFileAtomically(const std::string& path, const std::string& bytes,
                                             unsigned mode) override {
        // The target's folder tells the volume: the target itself may not exist yet.
        NSURL* targetFolder = fileURLOf(path).URLByDeletingLastPathComponent;
        if (!targetFolder) return failure(path, ENOENT);
        NSFileManager* manager = NSFileManager.defaultManager;
        NSError* error = nil;
        NSURL* folder = [manager URLForDirectory:NSItemReplacementDirectory
                                        inDomain:NSUserDomainMask
                               appropriateForURL:targetFolder
                                          create:YES
                                           error:&error];
        auto folderPath = pathOf(folder);
        if (!folder || !folderPath) return platform::FileError{path + ": " + reasonOf(error)};
        std::string temporary = *folderPath + "/" + std::filesystem::path(path).filename().string();
        int failed = writeNewFile(temporary, bytes, mode);
        if (failed == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) failed = errno;
        [manager removeItemAtURL:folder error:nil];
        return outcome(path, failed);
    }

    platform::FileResult appendToFile(const std::string& path, const std::string& bytes) override {
        int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd < 0) return failure(path, errno);
        int error = writeAll(fd, bytes);
        ::close(fd);
        return outcome(path, error);
    }

    platform::FileResult createDirectories(const std::string& path, unsigned mode) override {
        NSURL* parent = fileURLOf(path).URLByDeletingLastPathComponent;
        if (!parent) return failure(path, ENOENT);
        NSError* error = nil;
        if (![NSFileManager.defaultManager createDirectoryAtURL:parent
                                    withIntermediateDirectories:YES
                                                     attributes:nil
                                                          error:&error])
            return platform::FileError{path + ": " + reasonOf(error)};
        if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0)
            return outcome(path, ::chmod(path.c_str(), static_cast<mode_t>(mode)) != 0 ? errno : 0);
        if (errno != EEXIST) return failure(path, errno);
        // A link to a folder serves as the folder.
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) return failure(path, errno);
        return outcome(path, S_ISDIR(status.st_mode) ? 0 : ENOTDIR);
    }

    platform::FileResult setPermissions(const std::string& path, unsigned mode) override {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) return failure(path, errno);
        if (S_ISLNK(status.st_mode))
            return platform::FileError{path + ": is a symbolic link; its target is left alone"};
        if ((status.st_mode & 07777) == mode) return std::nullopt;
        // Should the entry become a link between the look and the change, this refuses it too.
        if (::fchmodat(AT_FDCWD, path.c_str(), static_cast<mode_t>(mode), AT_SYMLINK_NOFOLLOW) != 0)
            return failure(path, errno);
        return std::nullopt;
    }

    std::optional<std::vector<std::string>> listDirectory(const std::string& path) override {
        DIR* folder = ::opendir(path.c_str());
        if (!folder) return std::nullopt;
        std::vector<std::string> names;
        while (dirent* entry = ::readdir(folder)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(std::move(name));
        }
        ::closedir(folder);
        std::sort(names.begin(), names.end());
        return names;
    }

    bool fileExists(const std::string& path) override {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0;
    }

    bool isDirectory(const std::string& path) override {
        struct stat status {};
        return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    }

    std::optional<double> modificationTime(const std::string& path) override {
        id date = nil;
        if (![fileURLOf(path) getResourceValue:&date
                                        forKey:NSURLContentModificationDateKey
                                         error:nil] ||
            ![date isKindOfClass:[NSDate class]])
            return std::nullopt;
        return static_cast<NSDate*>(date).timeIntervalSince1970;
    }

    // Never replaces what is at the destination.
    platform::FileResult moveItem(const std::string& from, const std::string& to) override {
        if (::renamex_np(from.c_str(), to.c_str(), RENAME_EXCL) != 0) return failure(from, errno);
        return std::nullopt;
    }

    platform::FileResult removeItem(const std::string& path) override {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) return failure(path, errno);
        std::error_code error;
        std::filesystem::remove_all(path, error);
        return outcome(path, error.value());
    }

    // Null when the lock file cannot be opened.
    std::unique_ptr<platform::FileLock> lockExclusive(const std::string& path) override {
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return nullptr;
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd);
                return nullptr;
            }
        }
        return std::make_unique<FlockLock>(fd);
    }
};

}  // namespace

std::unique_ptr<platform::FileSystem> makeFileSystem() {
    return std::make_unique<MacFileSystem>();
}

}  // namespace mac

NS_ASSUME_NONNULL_END
