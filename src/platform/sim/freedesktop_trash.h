#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/sim/mac_locations.h"
#include "platform/sim/recorder.h"
#include "platform/trash.h"

namespace sim {

// The user's freedesktop.org Trash: a trashed entry moves, whole, into `folder`/files, and a
// `.trashinfo` file in `folder`/info records where it came from and when, so the desktop's own
// file manager can put it back. Each success is recorded as a `trash` event.
class FreedesktopTrash : public platform::Trash {
public:
    FreedesktopTrash(std::string folder, const MacLocations& locations, platform::Clock& clock,
                     Recorder& recorder)
        : folder_(std::move(folder)), locations_(locations), clock_(clock), recorder_(recorder) {}

    platform::FileResult moveToTrash(const std::string& path) override;

private:
    std::string folder_;
    const MacLocations& locations_;
    platform::Clock& clock_;
    Recorder& recorder_;
};

// The name an entry takes in the Trash on its `attempt`-th try (1 first): the name itself,
// then " 2", " 3", ... before its extension ("Quorvane Lisket 2.app").
std::string trashName(const std::string& name, int attempt);

// The `.trashinfo` contents: the original location as an absolute path with URL escapes, and
// the deletion time in local time.
std::string trashInfo(const std::string& originalPath, double secondsSince1970);

}  // namespace sim
