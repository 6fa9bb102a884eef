/*
 * Merges the program's desktop names into the window manager's list, and does so again when a root
 * window change calls for it. Each merge happens in the callback of rewriteDesktopNames, which
 * gets the present list and returns the new one; on the way it saves the names to be put back
 * later and notes in written_ what this process changed. The final wait compares the list with
 * those notes, so it has nothing to do unless a share changed something.
 */
#include "platform/x11/names/desktop_names_write_back.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>

#include "platform/x11/ewmh/connection.h"
#include "platform/x11/ewmh/desktop_requests.h"
#include "platform/x11/ewmh/desktop_state.h"
#include "platform/x11/ewmh/root_property_quiet.h"
#include "platform/x11/names/names_before_file.h"

namespace x11 {

namespace {

// Private to the user, like the store beside it.
constexpr unsigned rememberedFileMode = 0600;
constexpr unsigned rememberedFolderMode = 0700;

// openbox answers a write within milliseconds; on a loaded machine later, and an answer that
// comes after the quiet spell is caught by the next command instead.
constexpr std::chrono::milliseconds answerQuiet{100};
constexpr std::chrono::milliseconds answerLimit{2000};

std::string entryAt(const std::vector<std::string>& names, std::size_t index) {
    // The list may be shorter than the index asked for; a missing entry reads as an empty name.
    return index < names.size() ? names[index] : std::string();
}

// Desktop numbers count from 1; the list's indices from 0.
GivenNames byIndex(const std::map<platform::DesktopNumber, std::string>& names) {
    // Desktop 1 becomes index 0. Numbers below 1, or too large for 32 bits, are left out rather
    // than wrapped onto another desktop.
    GivenNames given;
    for (const auto& [number, name] : names)
        if (number >= 1 && number <= std::numeric_limits<std::uint32_t>::max())
            given[static_cast<std::uint32_t>(number - 1)] = name;
    return given;
}

}  // namespace

DesktopNamesWriteBack::DesktopNamesWriteBack(Connection& connection, platform::FileSystem& files,
                                             std::string rememberedPath)
    : connection_(connection), files_(files), rememberedPath_(std::move(rememberedPath)) {}

void DesktopNamesWriteBack::shareDesktopNames(
    const std::map<platform::DesktopNumber, std::string>& names) {
    // Replaces the whole earlier set. An empty map is still written through, since that is how the
    // window manager's own names come back.
    shared_ = byIndex(names);
    writeShared(WindowManagerNames::notAwaited);
}

void DesktopNamesWriteBack::rootChanged(const RootChanges& changes) {
    // With nothing shared, the list belongs to the window manager and its changes get no answer.
    if (shared_.empty()) return;
    if (changes.windowManager || changes.desktopCount || changes.desktopNames)
        writeShared(WindowManagerNames::awaited);
}

void DesktopNamesWriteBack::writeShared(WindowManagerNames names) {
    if (connection_.lost()) return;
    auto state = readDesktopState(connection_);
    if (!state.ready() || (names == WindowManagerNames::awaited && state.names.empty())) return;
    rewriteDesktopNames(connection_, [this](std::vector<std::string> present) {
        auto remembered = readRemembered();
        auto shared = shareNames(present, shared_, remembered);
        // Saved before the new list is handed back for writing, so the old names are on file
        // before they are replaced. An unchanged record is not written again.
        if (shared.remembered != remembered) remember(shared.remembered);
        // Must come before the move below, which may leave shared.list empty.
        noteWritten(present, shared.list);
        return std::move(shared.list);
    });
}

void DesktopNamesWriteBack::awaitWindowManagersAnswer() {
    // Without a change of its own to protect, the process does not wait at all.
    if (written_.empty() || connection_.lost()) return;
    awaitQuietRootProperty(connection_, connection_.ewmh()->_NET_DESKTOP_NAMES, answerQuiet,
                           answerLimit, [this] { writeUndoneAgain(); });
}

void DesktopNamesWriteBack::noteWritten(const std::vector<std::string>& before,
                                        const std::vector<std::string>& after) {
    // Runs to the end of the longer list, so an entry added or cut off counts as a change from or
    // to an empty name.
    for (std::size_t index = 0; index < std::max(before.size(), after.size()); ++index) {
        auto was = entryAt(before, index);
        auto now = entryAt(after, index);
        if (was == now) continue;
        auto key = static_cast<std::uint32_t>(index);
        // The first `before` is kept over later writes: "one" changed to "mail" and then to "web"
        // is noted as before "one", written "web". Changed back to "one", it needs no guarding and
        // the note is dropped.
        auto [entry, first] = written_.try_emplace(key, WrittenEntry{was, now});
        if (!first) entry->second.written = now;
        if (entry->second.written == entry->second.before) written_.erase(entry);
    }
}

void DesktopNamesWriteBack::writeUndoneAgain() {
    rewriteDesktopNames(connection_, [this](std::vector<std::string> present) {
        GivenNames undone;
        // With before "one" and written "mail", a list that shows "one" again gets "mail"; an
        // entry that shows "mail" or "web" is left alone.
        for (const auto& [index, entry] : written_)
            if (entryAt(present, index) == entry.before) undone[index] = entry.written;
        return mergeDesktopNames(std::move(present), undone);
    });
}

NamesBefore DesktopNamesWriteBack::readRemembered() {
    return readNamesBefore(files_, rememberedPath_);
}

void DesktopNamesWriteBack::remember(const NamesBefore& names) {
    // A path without a folder part has an empty parent, and then there is no folder to make.
    auto folder = std::filesystem::path(rememberedPath_).parent_path();
    if (!folder.empty() && !files_.isDirectory(folder.string()))
        files_.createDirectories(folder.string(), rememberedFolderMode);
    // Should the file not be written, the names are shared all the same; only putting the
    // window manager's own back from another process is lost.
    files_.writeFileAtomically(rememberedPath_, namesBeforeText(names), rememberedFileMode);
}

}  // namespace x11
