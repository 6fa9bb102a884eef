/*
 * Reads, writes and appends to files and creates folders, with the file calls going through the
 * SystemCalls object passed in. Failures come back as errno values, or as nullopt from readWhole.
 * writeAtomically fills a temporary file and renames it over the target, so a reader finds either
 * the old bytes or the new ones. Its order of write, fsync, close, rename and folder flush
 * matters: the bytes must be on disk before the name points to them.
 */
#include "platform/sim/posix_files.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "platform/sim/temporary_files.h"

namespace sim {

std::string systemErrorText(int error) {
    return std::strerror(error);
}

SystemCalls& directSystemCalls() {
    static SystemCalls calls;
    return calls;
}

namespace {

// A write may take fewer bytes than asked: if the first call takes 4 of 10, the next one offers
// the remaining 6. On false, errno still holds the failure for the caller.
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

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A folder that cannot be opened for flushing (one without read permission, say) is left as
// it is; a flush that fails is an input/output failure and is reported.
int flushFolder(const std::string& path, SystemCalls& calls) {
    int folder = calls.open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return 0;
    // The error is taken before close, which may change errno.
    int error = calls.fsync(folder) != 0 ? errno : 0;
    calls.close(folder);
    return error;
}

}  // namespace

int writeAtomically(const std::string& path, const std::string& bytes, unsigned mode,
                    SystemCalls& calls) {
    std::string temporary = temporaryNameFor(path);
    // O_EXCL refuses a name that already exists, so another writer's temporary file is never
    // overwritten; nothing was created then, and nothing needs unlinking.
    int fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return errno;
    // The umask must neither loosen nor tighten what the caller asked for; the file is still
    // empty, so nothing is readable under another mode in between.
    int error = 0;
    // The chain stops at the first failure, so errno belongs to that call.
    if (calls.fchmod(fd, mode) != 0 || !writeAll(fd, bytes, calls) || calls.fsync(fd) != 0)
        error = errno;
    // The descriptor is closed after a failure as well, but the earlier error is the one reported.
    if (calls.close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && calls.rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        calls.unlink(temporary.c_str());
        return error;
    }
    // The rename itself lasts only once the folder is on disk.
    return flushFolder(folderOf(path), calls);
}

// Without O_CREAT a missing file is not made: the answer is ENOENT.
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
    size_t start = 0;
    while (start <= end) {
        // Each pass takes the path up to the next slash. "/a//b/" has its end at "b": the passes
        // give "" and "/a/", both skipped, and "/a" and "/a//b", which are made in that order.
        // Only the last one has its slash beyond `end`, so it is not a parent.
        size_t slash = path.find('/', start);
        if (slash == std::string::npos || slash > end) slash = end + 1;
        std::string partial = path.substr(0, slash);
        start = slash + 1;
        if (partial.empty() || partial.back() == '/') continue;
        bool isParent = slash <= end;
        if (isParent && parents == ParentFolders::defaultMode) {
            if (calls.mkdir(partial.c_str(), 0777) == 0) continue;
        } else if (calls.mkdir(partial.c_str(), mode) == 0) {
            // mkdir takes the umask's bits away from the mode, so a new folder is given the exact
            // mode afterwards.
            if (calls.chmodNoFollow(partial.c_str(), mode) != 0) return errno;
            continue;
        }
        // Both mkdir branches arrive here on failure. An existing name is fine if it is a folder
        // or a link to one, also when another process has just made it.
        if (errno != EEXIST) return errno;
        struct stat st {};
        if (calls.stat(partial.c_str(), &st) != 0) return errno;
        if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    }
    return 0;
}

std::optional<std::string> readWhole(const std::string& path, SystemCalls& calls) {
    int fd = calls.open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t n = calls.read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            calls.close(fd);
            return std::nullopt;
        }
        // Zero bytes mean the end of the file, so an empty file gives an empty string, not
        // nullopt.
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    calls.close(fd);
    return bytes;
}

}  // namespace sim
