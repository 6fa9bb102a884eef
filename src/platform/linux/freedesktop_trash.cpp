/*
 * Moves a file or folder into a Trash folder and writes the info file that tells where it came
 * from. moveToTrash checks the path, makes the two subfolders, then goes through the names from
 * trashName until one is free in both. The order of steps matters: the info file claims the name,
 * is filled, and only then does the entry move; if filling or moving fails, the info file is
 * removed again so the name is free.
 */
#include "platform/linux/freedesktop_trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string_view>

#include "platform/clock.h"
#include "platform/linux/posix_files.h"

namespace linuxhost {

namespace {

namespace fs = std::filesystem;

platform::FileError failure(const std::string& path, int error) {
    return platform::FileError{path + ": " + systemErrorText(error)};
}

// Stops at one character, so "/" survives. With its slash left on, "/a/b/" would have an empty
// file name, and lstat would follow a link instead of looking at the link itself.
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// RFC 2396 escapes; the path's slashes stay as they are.
std::string escapedPath(const std::string& path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    // Unsigned, so bytes above 127 stay non-negative, as isalnum and the index into hex need.
    for (unsigned char c : path) {
        bool plain = std::isalnum(c) || std::string_view("/-_.!~*'()").find(static_cast<char>(c)) !=
                                            std::string_view::npos;
        if (plain) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            // High four bits first: a space, 0x20, becomes %20.
            escaped += hex[c >> 4];
            escaped += hex[c & 0xF];
        }
    }
    return escaped;
}

// Fills a freshly made file with one write; anything less counts as a failure.
int writeWhole(int fd, const std::string& bytes) {
    auto written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) return errno;
    return static_cast<size_t>(written) == bytes.size() ? 0 : EIO;
}

// Moves the entry; across file systems, where a rename cannot, by copying and removing.
int moveEntry(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return 0;
    // Only EXDEV, a target on another file system, is worth a copy; other errors go back as they
    // are.
    if (errno != EXDEV) return errno;
    std::error_code error;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (!error) fs::remove_all(from, error);
    if (error) {
        std::error_code ignored;
        fs::remove_all(to, ignored);
        return error.value();
    }
    return 0;
}

}  // namespace

std::string trashName(const std::string& name, int attempt) {
    // The number goes before the last dot: on attempt 2 "a.txt" becomes "a 2.txt", "a.tar.gz"
    // becomes "a.tar 2.gz" and ".profile" becomes ".profile 2".
    if (attempt <= 1) return name;
    auto dot = name.rfind('.');
    // A leading dot names a hidden file, not an extension.
    if (dot == std::string::npos || dot == 0) dot = name.size();
    return name.substr(0, dot) + " " + std::to_string(attempt) + name.substr(dot);
}

std::string trashInfo(const std::string& originalPath, double secondsSince1970) {
    std::time_t seconds =
        std::chrono::system_clock::to_time_t(platform::wholeSecondOf(secondsSince1970));
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    return "[Trash Info]\nPath=" + escapedPath(originalPath) + "\nDeletionDate=" + date + "\n";
}

platform::FileResult FreedesktopTrash::moveToTrash(const std::string& givenPath) {
    auto path = withoutTrailingSlashes(local_(givenPath));
    struct stat st {};
    // lstat, so a symbolic link is trashed itself, even when its target is gone.
    if (::lstat(path.c_str(), &st) != 0) return failure(givenPath, errno);
    auto name = fs::path(path).filename().string();
    // Refuses the root, whose file name is empty, and relative paths, since the info file must
    // hold an absolute one.
    if (name.empty() || path.front() != '/') return failure(givenPath, EINVAL);

    auto files = folder_ + "/files";
    auto info = folder_ + "/info";
    for (auto& folder : {files, info})
        if (int error = createDirectoriesAt(folder, 0700)) return failure(folder, error);

    // The info file is made first and exclusively: it claims the name against other processes
    // trashing at the same time.
    for (int attempt = 1;; ++attempt) {
        auto candidate = trashName(name, attempt);
        auto infoPath = info + "/" + candidate + ".trashinfo";
        int fd = ::open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return failure(infoPath, errno);
        }
        auto trashedPath = files + "/" + candidate;
        if (::lstat(trashedPath.c_str(), &st) == 0) {
            // An entry left without its info file still owns the name.
            ::close(fd);
            ::unlink(infoPath.c_str());
            continue;
        }
        int error = writeWhole(fd, trashInfo(path, clock_.wallClockNow()));
        ::close(fd);
        // Skipped when the info file could not be filled, so the entry stays where it was.
        if (!error) error = moveEntry(path, trashedPath);
        if (error) {
            ::unlink(infoPath.c_str());
            return failure(givenPath, error);
        }
        if (trashed_) trashed_(givenPath, trashedPath);
        return std::nullopt;
    }
}

}  // namespace linuxhost
