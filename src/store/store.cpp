#include "store/store.h"

#include "store/store_format.h"
#include "store/unreadable_copy.h"

namespace store {

namespace {

constexpr unsigned folderMode = 0700;
constexpr unsigned entryMode = 0600;

// Held by every read-change-save cycle, in any process.
constexpr char lockFileName[] = ".lock";

std::string lastPathComponent(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

Store::Store(platform::Host& host)
    : host_(host),
      folder_(host.systemTraits().storeFolder()),
      url_(folder_ + "/names.json"),
      colourURL_(folder_ + "/colours.json") {}

Map Store::load(const std::string& url) const {
    auto bytes = host_.files().readFile(url);
    return bytes ? parseMap(*bytes).value_or(Map{}) : Map{};
}

platform::FileResult Store::save(const Map& map, const std::string& url) {
    // Always the names file's folder, whatever the target: the colours file lives beside it.
    createFolder();
    return saveInFolder(map, url);
}

platform::FileResult Store::saveInFolder(const Map& map, const std::string& url) {
    auto result = host_.files().writeFileAtomically(url, formatMap(map), entryMode);
    lockDown();
    host_.distributedNotifications().post(changedNotification);
    return result;
}

UpdateResult Store::update(const std::string& url, const std::function<void(Map&)>& change) {
    auto& files = host_.files();
    createFolder();
    // Without a lock (the folder cannot be made, say) the cycle still runs: the save then
    // reports why the folder is unusable.
    auto lock = files.lockExclusive(folder_ + "/" + lockFileName);
    UpdateResult result;
    Map map;
    if (auto bytes = files.readFile(url)) {
        // The user's names are worth more than a clean file: what cannot be read is kept, not
        // overwritten.
        auto parsed = parseMap(*bytes);
        if (parsed) {
            map = std::move(*parsed);
        } else {
            result = keepUnreadable(url, *bytes);
            if (result.failure) return result;
        }
    } else if (files.fileExists(url)) {
        result.failure = platform::FileError{url + ": exists but cannot be read; left as it is"};
        return result;
    }
    change(map);
    result.failure = saveInFolder(map, url);
    return result;
}

UpdateResult Store::keepUnreadable(const std::string& url, const std::string& bytes) {
    auto& files = host_.files();
    auto folder = url.substr(0, url.rfind('/') + 1);
    auto name = unreadableCopyName(lastPathComponent(url), host_.clock().wallClockNow());
    // Another unreadable file within the same second must not replace the first one's copy.
    auto unique = name;
    for (int n = 2; files.fileExists(folder + unique); ++n) unique = name + "-" + std::to_string(n);
    UpdateResult result;
    result.failure = files.writeFileAtomically(folder + unique, bytes, entryMode);
    if (!result.failure) result.keptUnreadableAs = unique;
    return result;
}

void Store::lockDown() {
    auto& files = host_.files();
    files.setPermissions(folder_, folderMode);
    auto entries = files.listDirectory(folder_);
    if (!entries) return;
    for (auto& entry : *entries) {
        auto path = folder_ + "/" + entry;
        // A folder the user keeps here (a backup, say) must stay searchable by its owner.
        files.setPermissions(path, files.isDirectory(path) ? folderMode : entryMode);
    }
}

void Store::createFolder() {
    // Private from the moment it exists; an existing folder is fine. Its parents (a Mac's
    // ~/Library/Application Support, say) are the system's, made as any program would make them.
    host_.files().createDirectories(folder_, folderMode);
}

}  // namespace store
