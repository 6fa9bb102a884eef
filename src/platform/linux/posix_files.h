#pragma once

#include <optional>
#include <string>

#include "platform/linux/system_calls.h"

namespace linuxhost {

// The file operations of the host, on real Linux files. Each answers 0 on success, else the
// errno value of the failure. `calls` is where the system calls go: the system itself unless a
// test injects failures.

// The system calls themselves.
SystemCalls& directSystemCalls();

// A temporary file beside the target (named as temporary_files.h says), created with `mode` from
// the start, written and renamed over the target: readers, and a process killed at any moment,
// see the old file or the new one. The new file is flushed to disk before the rename where the
// file system would not keep a power cut from leaving an empty target. The folder is not
// flushed, as the platform's atomic write does not: a power cut just after a save may bring
// back the old file, never a broken one. On a failure the temporary file is removed and the
// target is as it was.
int writeAtomically(const std::string& path, const std::string& bytes, unsigned mode,
                    SystemCalls& calls = directSystemCalls());
// Appends to an existing file.
int appendTo(const std::string& path, const std::string& bytes,
             SystemCalls& calls = directSystemCalls());
// How missing parent folders are made.
enum class ParentFolders {
    sameMode,     // exactly `mode`, as the folder itself
    defaultMode,  // as `mkdir` makes them under the umask, as the platform's file manager does
};
// Folders that already exist keep their mode; the folder itself, when new, gets exactly `mode`.
int createDirectoriesAt(const std::string& path, unsigned mode,
                        ParentFolders parents = ParentFolders::sameMode,
                        SystemCalls& calls = directSystemCalls());
std::optional<std::string> readWhole(const std::string& path,
                                     SystemCalls& calls = directSystemCalls());

// The system's description of an errno value.
std::string systemErrorText(int error);

}  // namespace linuxhost
