#pragma once

#include <string>

#include "platform/files.h"
#include "platform/x11/names/names_before_sharing.h"

namespace x11 {

// The names the window manager had before, as they are kept in a small JSON file beside the
// store, so that a name removed from another process (the command line, whether the
// application runs or not) still gets the window manager's name back:
//   {"2": {"before": "desktop 3", "written": "Mail"}, "5": {"before": null, "written": "Web"}}
// keyed by desktop index.
std::string namesBeforeText(const NamesBefore& names);
// Nothing is remembered from text that does not read so, entry by entry: a name then stays
// the program's until a pager or the window manager renames that desktop.
NamesBefore namesBeforeFromText(const std::string& text);

// What the file at `path` remembers; nothing when there is no such file.
NamesBefore readNamesBefore(platform::FileSystem& files, const std::string& path);

}  // namespace x11
