/*
 * Passes each call on to the system unless `failureFor` names an error for it first. A nonzero
 * answer becomes errno and a failing result, and, except in `close`, the real call is not made.
 * Nothing is retried here, so EINTR and short counts reach the caller as they are.
 */
#include "platform/linux/system_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace linuxhost {

namespace {

// Sets errno as a real failure would, so callers that read it need no separate path for injected
// errors.
int failWith(int error) {
    errno = error;
    return -1;
}

}  // namespace

// Zero lets every call through; a subclass overrides this to choose failures by call name.
int SystemCalls::failureFor(const char*) {
    return 0;
}

int SystemCalls::open(const char* path, int flags, mode_t mode) {
    if (int error = failureFor("open")) return failWith(error);
    return ::open(path, flags, mode);
}

ssize_t SystemCalls::read(int fd, void* buffer, size_t size) {
    if (int error = failureFor("read")) return failWith(error);
    return ::read(fd, buffer, size);
}

ssize_t SystemCalls::write(int fd, const void* bytes, size_t size) {
    if (int error = failureFor("write")) return failWith(error);
    return ::write(fd, bytes, size);
}

int SystemCalls::fsync(int fd) {
    if (int error = failureFor("fsync")) return failWith(error);
    return ::fsync(fd);
}

int SystemCalls::fstatfs(int fd, struct statfs* info) {
    if (int error = failureFor("fstatfs")) return failWith(error);
    return ::fstatfs(fd, info);
}

int SystemCalls::close(int fd) {
    // The descriptor is closed even when a failure is to be reported, so an injected error leaks
    // none. errno is set after the real close, which could otherwise overwrite it.
    int error = failureFor("close");
    int result = ::close(fd);
    return error ? failWith(error) : result;
}

int SystemCalls::fchmod(int fd, mode_t mode) {
    if (int error = failureFor("fchmod")) return failWith(error);
    return ::fchmod(fd, mode);
}

int SystemCalls::chmodNoFollow(const char* path, mode_t mode) {
    // An override sees this call as "chmod", not under the method's name.
    if (int error = failureFor("chmod")) return failWith(error);
    return ::fchmodat(AT_FDCWD, path, mode, AT_SYMLINK_NOFOLLOW);
}

int SystemCalls::mkdir(const char* path, mode_t mode) {
    if (int error = failureFor("mkdir")) return failWith(error);
    return ::mkdir(path, mode);
}

int SystemCalls::rename(const char* from, const char* to) {
    if (int error = failureFor("rename")) return failWith(error);
    return ::rename(from, to);
}

int SystemCalls::unlink(const char* path) {
    if (int error = failureFor("unlink")) return failWith(error);
    return ::unlink(path);
}

int SystemCalls::stat(const char* path, struct stat* info) {
    if (int error = failureFor("stat")) return failWith(error);
    return ::stat(path, info);
}

int SystemCalls::lstat(const char* path, struct stat* info) {
    if (int error = failureFor("lstat")) return failWith(error);
    return ::lstat(path, info);
}

int SystemCalls::fstat(int fd, struct stat* info) {
    if (int error = failureFor("fstat")) return failWith(error);
    return ::fstat(fd, info);
}

int SystemCalls::flock(int fd, int operation) {
    if (int error = failureFor("flock")) return failWith(error);
    return ::flock(fd, operation);
}

DIR* SystemCalls::opendir(const char* path) {
    // `failWith` answers -1, which is no pointer, so errno and the null result are set by hand.
    if (int error = failureFor("opendir")) {
        errno = error;
        return nullptr;
    }
    return ::opendir(path);
}

}  // namespace linuxhost
