#include "platform/linux/posix_files.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>

#include <cerrno>
#include <cstring>

#include "platform/linux/temporary_files.h"

namespace linuxhost {

std::string systemErrorText(int error) {
    return std::strerror(error);
}

SystemCalls& directSystemCalls() {
    static SystemCalls calls;
    return calls;
}

namespace {

bool writeAll(int fd, const std::string& bytes, SystemCalls& calls) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Whether the new file must reach the disk before it replaces the target, so that a power cut
// cannot leave an empty or partly written file where the old one was. ext4 (with its default
// auto_da_alloc and ordered data) and btrfs write a renamed file's data before they commit a
// rename that replaces another file, and on tmpfs or ramfs nothing outlives a power cut: there
// the flush, which costs milliseconds on a disk, buys nothing. Anywhere else, or when the file
// system cannot be told, the file is flushed.
bool mustFlushBeforeReplacing(int fd, SystemCalls& calls) {
    struct statfs info {};
    if (calls.fstatfs(fd, &info) != 0) return true;
    switch (static_cast<unsigned long>(info.f_type)) {
        case EXT4_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case TMPFS_MAGIC:
        case RAMFS_MAGIC:
            return false;
        default:
            return true;
    }
}

// One folder, made with exactly `mode` or, unless `exactMode`, as `mkdir` makes it under the
// umask; a folder already there is fine, anything else there is not.
int makeFolder(const std::string& path, unsigned mode, bool exactMode, SystemCalls& calls) {
    if (calls.mkdir(path.c_str(), exactMode ? mode : 0777) == 0)
        return exactMode && calls.chmodNoFollow(path.c_str(), mode) != 0 ? errno : 0;
    if (errno != EEXIST) return errno;
    struct stat st {};
    if (calls.stat(path.c_str(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

}  // namespace

int writeAtomically(const std::string& path, const std::string& bytes, unsigned mode,
                    SystemCalls& calls) {
    std::string temporary = temporaryNameFor(path);
    int fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return errno;
    // The umask must neither loosen nor tighten what the caller asked for; the file is still
    // empty, so nothing is readable under another mode in between.
    int error = 0;
    if (calls.fchmod(fd, mode) != 0 || !writeAll(fd, bytes, calls) ||
        (mustFlushBeforeReplacing(fd, calls) && calls.fsync(fd) != 0))
        error = errno;
    if (calls.close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && calls.rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) calls.unlink(temporary.c_str());
    return error;
}

int appendTo(const std::string& path, const std::string& bytes, SystemCalls& calls) {
    int fd = calls.open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = writeAll(fd, bytes, calls) ? 0 : errno;
    calls.close(fd);
    return error;
}

int createDirectoriesAt(const std::string& path, unsigned mode, ParentFolders parents,
                        SystemCalls& calls) {
    if (path.empty()) return ENOENT;
    auto end = path.find_last_not_of('/');
    if (end == std::string::npos) return 0;  // the root folder
    // Mostly the folder is there already: one look at it spares a walk down from the root.
    int error = makeFolder(path.substr(0, end + 1), mode, true, calls);
    if (error != ENOENT) return error;
    size_t start = 0;
    while (start <= end) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos || slash > end) slash = end + 1;
        std::string partial = path.substr(0, slash);
        start = slash + 1;
        if (partial.empty() || partial.back() == '/') continue;
        bool exactMode = slash > end || parents == ParentFolders::sameMode;
        if (int failed = makeFolder(partial, mode, exactMode, calls)) return failed;
    }
    return 0;
}

std::optional<std::string> readWhole(const std::string& path, SystemCalls& calls) {
    int fd = calls.open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // Straight into the text, sized by the file (one more byte, to meet the end): a buffer on
    // the side costs a copy and fresh pages of memory, which a command's start-up feels. A file
    // that cannot be sized is read all the same.
    struct stat st {};
    std::size_t expected = calls.fstat(fd, &st) == 0 && st.st_size > 0
                               ? static_cast<std::size_t>(st.st_size) + 1
                               : 4096;
    std::string bytes(expected, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        ssize_t n = calls.read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            calls.close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    calls.close(fd);
    bytes.resize(used);
    return bytes;
}

}  // namespace linuxhost
