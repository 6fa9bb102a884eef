#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Failures carry the system's reason, worded for a person.
struct FileError {
    std::string reason;
};
using FileResult = std::optional<FileError>;  // empty on success

// Held while a read-change-save cycle runs; releasing it lets the next writer in.
class FileLock {
public:
    virtual ~FileLock() = default;
};

// The file manager. Main thread only.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::string homeDirectory() = 0;

    virtual std::optional<std::string> readFile(const std::string& path) = 0;
    // Readers see the old or the new file, never a mix. The new file has `mode` from the start.
    // Whatever the write needs beside the file (a temporary file, say) is the host's to clean up,
    // also when an earlier writer died half way.
    virtual FileResult writeFileAtomically(const std::string& path, const std::string& bytes,
                                           unsigned mode) = 0;
    // Appends to an existing file; fails when the file does not exist.
    virtual FileResult appendToFile(const std::string& path, const std::string& bytes) = 0;
    // Creates the folder and any missing parents. The folder itself, when new, gets `mode`;
    // missing parents get the system's default, as any program would make them.
    virtual FileResult createDirectories(const std::string& path, unsigned mode) = 0;
    // Never follows a symbolic link: a link is left alone and reported as a failure.
    virtual FileResult setPermissions(const std::string& path, unsigned mode) = 0;
    // Entry names, hidden ones included.
    virtual std::optional<std::vector<std::string>> listDirectory(const std::string& path) = 0;
    virtual bool fileExists(const std::string& path) = 0;
    // Whether the entry itself is a folder: a link to a folder is not one.
    virtual bool isDirectory(const std::string& path) = 0;
    // Seconds since 1 January 1970, with the fraction the file system keeps.
    virtual std::optional<double> modificationTime(const std::string& path) = 0;
    // Renames the file or folder, whole; fails when something is at `to` already.
    virtual FileResult moveItem(const std::string& from, const std::string& to) = 0;
    // Removes the file, or the folder with everything in it; a link goes, not its target. Fails
    // when there is nothing at `path`.
    virtual FileResult removeItem(const std::string& path) = 0;
    // An exclusive advisory lock on the file, created when missing; waits for other holders.
    virtual std::unique_ptr<FileLock> lockExclusive(const std::string& path) = 0;
};

}  // namespace platform
