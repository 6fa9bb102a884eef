#include "platform/x11/names/names_before_sharing.h"

namespace x11 {

namespace {

// Puts back what the list held before the program named the desktop at `index`; true when
// that was no entry at all.
bool restore(std::vector<std::string>& list, std::uint32_t index, const NameBefore& name) {
    if (index >= list.size() || list[index] != name.written) return false;
    list[index] = name.before.value_or("");
    return !name.before;
}

}  // namespace

SharedNames shareNames(std::vector<std::string> present, const GivenNames& given,
                       NamesBefore remembered) {
    bool restoredAbsent = false;
    for (auto it = remembered.begin(); it != remembered.end();) {
        if (given.contains(it->first)) {
            ++it;
            continue;
        }
        restoredAbsent |= restore(present, it->first, it->second);
        it = remembered.erase(it);
    }
    if (restoredAbsent)
        while (!present.empty() && present.back().empty()) present.pop_back();

    for (const auto& [index, name] : given) {
        auto [entry, first] = remembered.try_emplace(index);
        if (first && index < present.size()) entry->second.before = present[index];
        // As the list will hold it: a name is cut at a NUL when written.
        entry->second.written = name.substr(0, name.find('\0'));
    }
    return {mergeDesktopNames(std::move(present), given), std::move(remembered)};
}

}  // namespace x11
