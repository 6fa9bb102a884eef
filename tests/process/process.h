#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// The whole environment of a child: nothing is inherited.
using Environment = std::map<std::string, std::string>;

struct ProcessResult {
    std::optional<int> exitStatus;  // absent when the process ended by a signal
    std::string output;             // standard output
    std::string errors;             // standard error
    bool timedOut = false;          // killed for running past its time
};

// A child process with standard input empty and standard output and error captured.
// Arguments are bytes: they need not be valid UTF-8.
class Process {
public:
    Process(const std::string& executable, const std::vector<std::string>& arguments,
            const Environment& environment);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    // A child still running is killed.
    ~Process();

    pid_t pid() const { return pid_; }
    bool running();
    // Sends the signal to a running child.
    void signal(int number);
    // Reads the output until it holds `text` `times` times; false when `timeout` passes first
    // or the output ends.
    bool waitForOutput(std::string_view text, std::chrono::milliseconds timeout, int times = 1);
    // What it wrote so far, as far as it was read.
    const std::string& output() const { return output_; }
    const std::string& errors() const { return errors_; }
    // Reads the output until the child ends; kills it when it takes longer than `timeout`.
    ProcessResult wait(std::chrono::milliseconds timeout);

private:
    using Deadline = std::chrono::steady_clock::time_point;
    // Reads what comes before the deadline; false once the deadline passed or both pipes closed.
    bool readOutput(Deadline deadline);
    bool reap(int options);

    pid_t pid_ = -1;
    int outputPipe_ = -1;
    int errorPipe_ = -1;
    std::string output_;
    std::string errors_;
    std::optional<int> waitStatus_;
};

// Runs the child to its end (or its timeout) and gives what it did.
ProcessResult runProcess(const std::string& executable, const std::vector<std::string>& arguments,
                         const Environment& environment,
                         std::chrono::milliseconds timeout = std::chrono::seconds(20));

}  // namespace e2e
