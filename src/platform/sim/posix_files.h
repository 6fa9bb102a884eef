#pragma once

#include <optional>
#include <string>

namespace sim {

// The file operations of the host, on real Linux files. Each answers 0 on success, else the
// errno value of the failure.

// A temporary file beside the target, created with `mode` from the start, written, flushed to
// disk and renamed over the target.
int writeAtomically(const std::string& path, const std::string& bytes, unsigned mode);
// Appends to an existing file.
int appendTo(const std::string& path, const std::string& bytes);
// How missing parent folders are made.
enum class ParentFolders {
    sameMode,     // exactly `mode`, as the folder itself
    defaultMode,  // as `mkdir` makes them under the umask, as the platform's file manager does
};
// Folders that already exist keep their mode; the folder itself, when new, gets exactly `mode`.
int createDirectoriesAt(const std::string& path, unsigned mode,
                        ParentFolders parents = ParentFolders::sameMode);
std::optional<std::string> readWhole(const std::string& path);

// The system's description of an errno value.
std::string systemErrorText(int error);

}  // namespace sim
