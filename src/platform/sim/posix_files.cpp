#include "platform/sim/posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace sim {

std::string systemErrorText(int error) {
    return std::strerror(error);
}

namespace {

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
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

// Hidden, and unique within the folder: process and a counter.
std::string temporaryNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    auto slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name + "." + std::to_string(::getpid()) + "." +
           std::to_string(counter.fetch_add(1)) + ".tmp";
}

}  // namespace

int writeAtomically(const std::string& path, const std::string& bytes, unsigned mode) {
    std::string temporary = temporaryNameFor(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return errno;
    // The umask must neither loosen nor tighten what the caller asked for; the file is still
    // empty, so nothing is readable under another mode in between.
    int error = 0;
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename itself lasts only once the folder is on disk.
    int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return 0;
}

int appendTo(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = writeAll(fd, bytes) ? 0 : errno;
    ::close(fd);
    return error;
}

int createDirectoriesAt(const std::string& path, unsigned mode, ParentFolders parents) {
    if (path.empty()) return ENOENT;
    auto end = path.find_last_not_of('/');
    if (end == std::string::npos) return 0;  // the root folder
    size_t start = 0;
    while (start <= end) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos || slash > end) slash = end + 1;
        std::string partial = path.substr(0, slash);
        start = slash + 1;
        if (partial.empty() || partial.back() == '/') continue;
        bool isParent = slash <= end;
        if (isParent && parents == ParentFolders::defaultMode) {
            if (::mkdir(partial.c_str(), 0777) == 0) continue;
        } else if (::mkdir(partial.c_str(), mode) == 0) {
            if (::chmod(partial.c_str(), mode) != 0) return errno;
            continue;
        }
        if (errno != EEXIST) return errno;
        struct stat st {};
        if (::stat(partial.c_str(), &st) != 0) return errno;
        if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    }
    return 0;
}

std::optional<std::string> readWhole(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

}  // namespace sim
