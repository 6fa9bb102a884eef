#pragma once

#include <string>

namespace labels {

// The opt-in diagnostic log as the labels and the legacy watch write to it; the application
// shell keeps the log itself. Main thread only.
class DiagnosticLog {
public:
    virtual ~DiagnosticLog() = default;
    // Whether anything is written at all, fixed for the run.
    virtual bool on() const = 0;
    // Never fails: a message that cannot be written is dropped.
    virtual void log(const std::string& message) = 0;
};

}  // namespace labels
