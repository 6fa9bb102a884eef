#include "app/diag.h"

#include <cstdio>

namespace app {

namespace {

constexpr char diagnoseKey[] = "KorvelDiagnose";
constexpr char reportPath[] = "Desktop/korvel-report-2.txt";
constexpr unsigned reportMode = 0644;

std::string timeStamp(double uptime) {
    auto length = std::snprintf(nullptr, 0, "%.2f  ", uptime);
    if (length <= 0) return {};
    std::string stamp(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(stamp.data(), stamp.size(), "%.2f  ", uptime);
    stamp.pop_back();
    return stamp;
}

}  // namespace

bool Diag::on() const {
    std::call_once(onOnce_, [this] {
        auto value = host_.processInfo().infoDictionaryValue(diagnoseKey);
        on_ = value.boolean() && *value.boolean();
    });
    return on_;
}

const std::string& Diag::url() const {
    std::call_once(urlOnce_, [this] {
        url_ = host_.files().homeDirectory();
        if (url_.empty() || url_.back() != '/') url_ += '/';
        url_ += reportPath;
    });
    return url_;
}

void Diag::log(const std::string& message) {
    if (!on() || written_ >= byteBudget) return;
    // Only the previous message counts: a repeating message is written once per change.
    if (message == last_) return;
    last_ = message;

    auto entry = timeStamp(host_.clock().systemUptime()) + message + "\n";
    // Counted before the file is touched, so failed writes spend the budget too and a broken
    // disk cannot make every later call retry forever.
    written_ += static_cast<std::int64_t>(entry.size());
    append(entry);
}

void Diag::append(const std::string& entry) {
    auto& files = host_.files();
    if (!files.appendToFile(url(), entry)) return;
    // A file that exists but cannot be appended to (read-only, say) is left as it is; only a
    // missing file is created.
    if (files.fileExists(url())) return;
    files.writeFileAtomically(url(), entry, reportMode);
}

}  // namespace app
