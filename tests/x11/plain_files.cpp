/*
 * Reads and replaces real files through the standard streams, and answers what kind of path it is
 * given. A write goes to a neighbouring file first and is then renamed over the target.
 */
#include "plain_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace x11test {

std::optional<std::string> PlainFiles::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

platform::FileResult PlainFiles::writeFileAtomically(const std::string& path,
                                                     const std::string& bytes, unsigned mode) {
    auto temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        // Flushed and closed before the rename, so the target's name is not given to bytes still
        // in the stream's buffer.
        if (!out.flush()) return platform::FileError{"cannot write " + temporary};
    }
    ::chmod(temporary.c_str(), mode);
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) return platform::FileError{error.message()};
    return std::nullopt;
}

bool PlainFiles::fileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

bool PlainFiles::isDirectory(const std::string& path) {
    // symlink_status does not follow links, so a link to a directory answers false.
    return std::filesystem::is_directory(std::filesystem::symlink_status(path));
}

}  // namespace x11test
