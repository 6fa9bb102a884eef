#pragma once

#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/linux/local_path.h"
#include "platform/trash.h"

namespace linuxhost {

// The user's freedesktop.org Trash: a trashed entry moves, whole, into `folder`/files, and a
// `.trashinfo` file in `folder`/info records where it came from and when, so the desktop's own
// file manager can put it back. Paths are taken where `localPath` says they lie; failures name
// them as the program gave them.
class FreedesktopTrash : public platform::Trash {
public:
    // Told of each entry trashed: the path as the program gave it and where the entry went.
    using Trashed = std::function<void(const std::string& path, const std::string& trashedAs)>;

    FreedesktopTrash(std::string folder, platform::Clock& clock, LocalPath localPath = samePath,
                     Trashed trashed = {})
        : folder_(std::move(folder)),
          clock_(clock),
          local_(std::move(localPath)),
          trashed_(std::move(trashed)) {}

    platform::FileResult moveToTrash(const std::string& path) override;

private:
    std::string folder_;
    platform::Clock& clock_;
    LocalPath local_;
    Trashed trashed_;
};

// The name an entry takes in the Trash on its `attempt`-th try (1 first): the name itself,
// then " 2", " 3", ... before its extension ("Quorvane Lisket 2.app").
std::string trashName(const std::string& name, int attempt);

// The `.trashinfo` contents: the original location as an absolute path with URL escapes, and
// the deletion time in local time.
std::string trashInfo(const std::string& originalPath, double secondsSince1970);

}  // namespace linuxhost
