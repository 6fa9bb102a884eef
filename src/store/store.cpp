#include "store/store.h"

#include "store/store_format.h"

namespace store {

namespace {

constexpr unsigned folderMode = 0700;
constexpr unsigned entryMode = 0600;

// Held by every read-change-save cycle, in any process.
constexpr char lockFileName[] = ".lock";

std::string storeFolder(std::string home) {
    if (!home.empty() && home.back() == '/') home.pop_back();
    return home + "/Library/Application Support/Korvel";
}

}  // namespace

Store::Store(platform::Host& host)
    : host_(host),
      folder_(storeFolder(host.files().homeDirectory())),
      url_(folder_ + "/names.json"),
      colourURL_(folder_ + "/colours.json") {}

Map Store::load(const std::string& url) const {
    auto bytes = host_.files().readFile(url);
    return bytes ? parseMap(*bytes) : Map{};
}

platform::FileResult Store::save(const Map& map, const std::string& url) {
    // Always the names file's folder, whatever the target: the colours file lives beside it.
    createFolder();
    auto result = host_.files().writeFileAtomically(url, formatMap(map), entryMode);
    lockDown();
    host_.distributedNotifications().post(changedNotification);
    return result;
}

platform::FileResult Store::update(const std::string& url,
                                   const std::function<void(Map&)>& change) {
    createFolder();
    // Without a lock (the folder cannot be made, say) the cycle still runs: the save then
    // reports why the folder is unusable.
    auto lock = host_.files().lockExclusive(folder_ + "/" + lockFileName);
    auto map = load(url);
    change(map);
    return save(map, url);
}

void Store::lockDown() {
    auto& files = host_.files();
    files.setPermissions(folder_, folderMode);
    auto entries = files.listDirectory(folder_);
    if (!entries) return;
    for (auto& entry : *entries) files.setPermissions(folder_ + "/" + entry, entryMode);
}

void Store::createFolder() {
    // Private from the moment it exists; an existing folder is fine.
    host_.files().createDirectories(folder_, folderMode);
}

}  // namespace store
