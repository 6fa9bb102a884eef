#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "labels/diagnostic_log.h"
#include "platform/host.h"

namespace app {

// The opt-in diagnostic log: time-stamped lines appended to a report file on the user's
// desktop, switched on by "KorvelDiagnose" in the bundle's Info.plist. One object per process;
// `log` is called on the main thread only.
class Diag : public labels::DiagnosticLog {
public:
    static constexpr std::int64_t byteBudget = 200'000;

    explicit Diag(platform::Host& host) : host_(host) {}

    // Read once, on first use.
    bool on() const override;
    const std::string& url() const;

    // Never fails: a message that cannot be written is dropped.
    void log(const std::string& message) override;

private:
    void append(const std::string& entry);

    platform::Host& host_;
    mutable std::once_flag onOnce_, urlOnce_;
    mutable bool on_ = false;
    mutable std::string url_;
    std::string last_;
    std::int64_t written_ = 0;
};

}  // namespace app
