#include "platform/linux/temporary_files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <string_view>
#include <vector>

#include "platform/linux/process_identity.h"

namespace linuxhost {

namespace {

constexpr std::string_view suffix = ".tmp";

template <typename Number>
std::optional<Number> decimal(std::string_view digits) {
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    Number value{};
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The part of `text` after its last '.', which is cut off `text`; absent when there is no '.'.
std::optional<std::string_view> cutLastField(std::string_view& text) {
    auto dot = text.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    auto field = text.substr(dot + 1);
    text = text.substr(0, dot);
    return field;
}

}  // namespace

std::string temporaryNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    auto slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Built by appending: g++ 12 in Release misreads `"-" + text` as an overlapping copy.
    std::string temporary = folder;
    temporary.append(".").append(name).append(".").append(std::to_string(::getpid()));
    // Without /proc the pid alone has to do, as in the names of earlier versions.
    if (auto start = ownStartTime()) temporary.append("-").append(std::to_string(*start));
    temporary.append(".").append(std::to_string(counter.fetch_add(1))).append(suffix);
    return temporary;
}

std::optional<TemporaryWriter> temporaryWriter(const std::string& name) {
    std::string_view rest = name;
    if (!rest.starts_with('.') || !rest.ends_with(suffix)) return std::nullopt;
    rest.remove_prefix(1);
    rest.remove_suffix(suffix.size());
    auto count = cutLastField(rest);
    auto writer = cutLastField(rest);
    // What is left is the target's name, which cannot be empty.
    if (!count || !decimal<unsigned long>(*count) || !writer || rest.empty()) return std::nullopt;
    TemporaryWriter found;
    auto dash = writer->find('-');
    auto pid = decimal<int>(writer->substr(0, dash));
    if (!pid || *pid <= 0) return std::nullopt;
    found.pid = *pid;
    if (dash != std::string_view::npos) {
        found.startTime = decimal<unsigned long long>(writer->substr(dash + 1));
        if (!found.startTime) return std::nullopt;
    }
    return found;
}

bool isAbandoned(const TemporaryWriter& writer) {
    if (writer.startTime) return !processRuns(writer.pid, *writer.startTime);
    return !pidInUse(writer.pid);
}

void removeAbandonedTemporaryFiles(const std::string& folder, SystemCalls& calls) {
    DIR* dir = calls.opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> abandoned;
    while (auto entry = ::readdir(dir)) {
        auto writer = temporaryWriter(entry->d_name);
        if (writer && isAbandoned(*writer)) abandoned.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    // Removed after the listing, which need not be stable under removals.
    for (auto& name : abandoned) calls.unlink((folder + "/" + name).c_str());
}

}  // namespace linuxhost
