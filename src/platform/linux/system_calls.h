#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>

namespace linuxhost {

// The system calls the file system makes, in one place so that a test can make any one of them
// fail (see FaultInjection). Each behaves as the call of the same name: -1, or null, with errno
// set on failure.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    int open(const char* path, int flags, mode_t mode = 0);
    ssize_t read(int fd, void* buffer, size_t size);
    ssize_t write(int fd, const void* bytes, size_t size);
    int fsync(int fd);
    // Which file system holds `fd`: a test may report another one (see FaultInjection).
    virtual int fstatfs(int fd, struct statfs* info);
    // Like the system's close, this releases the descriptor even when it reports a failure.
    int close(int fd);
    int fchmod(int fd, mode_t mode);
    // Never follows a link at `path`.
    int chmodNoFollow(const char* path, mode_t mode);
    int mkdir(const char* path, mode_t mode);
    int rename(const char* from, const char* to);
    int unlink(const char* path);
    int stat(const char* path, struct stat* info);
    int lstat(const char* path, struct stat* info);
    int fstat(int fd, struct stat* info);
    int flock(int fd, int operation);
    DIR* opendir(const char* path);

protected:
    // Asked before every call: the errno value to fail it with instead of making it, or 0.
    virtual int failureFor(const char* call);
};

}  // namespace linuxhost
