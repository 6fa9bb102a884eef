#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/host.h"

namespace store {

// A names map or a colours map: space key to name, or space key to colour id.
using Map = std::map<std::string, std::string>;

// Posted system-wide after every save, so a running application reads the store files again.
inline constexpr char changedNotification[] = "com.quorvanelisket.korvel.changed";

// What a read-change-save cycle did.
struct UpdateResult {
    // The name (not the path) the file was kept under, beside itself, when its bytes did not
    // read as a map and the save was going to replace them.
    std::optional<std::string> keptUnreadableAs;
    // Why nothing or not everything was written; empty when the change was saved.
    platform::FileResult failure;
};

// The two store files in their private folder, where the system keeps a program's data
// (platform::SystemTraits::storeFolder).
class Store {
public:
    explicit Store(platform::Host& host);

    // The names file and the colours file, fixed for the life of the store.
    const std::string& url() const { return url_; }
    const std::string& colourURL() const { return colourURL_; }

    // The map in the file at `url`; empty when the file is missing, unreadable, not JSON, or not
    // an object whose values are all strings.
    Map load(const std::string& url) const;

    // Writes `map` to `url` atomically, keeps the folder private and tells running instances.
    // First clears the temporary files that writers killed mid-save left in the folder.
    // Never throws; the result tells whether the write failed and why, for callers that report it.
    platform::FileResult save(const Map& map, const std::string& url);

    // Reads the file at `url`, applies `change` and saves, with every other process's
    // read-change-save cycle on the store shut out meanwhile, so concurrent writers lose nothing.
    // Bytes that do not read as a map are kept beside the file first; when they cannot be kept,
    // or the file exists but cannot be read, nothing is saved.
    UpdateResult update(const std::string& url, const std::function<void(Map&)>& change);

    // Folder 700; in it, folders 700 and every other entry 600. Links are left alone; errors are
    // ignored.
    void lockDown();

private:
    void createFolder();
    // save, in a folder already made.
    platform::FileResult saveInFolder(const Map& map, const std::string& url);
    // Writes the bytes to a new file beside `url`; gives its name, or why it failed.
    UpdateResult keepUnreadable(const std::string& url, const std::string& bytes);

    platform::Host& host_;
    std::string folder_;
    std::string url_;
    std::string colourURL_;
};

}  // namespace store
