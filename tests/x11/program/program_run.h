#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"

namespace x11test {

// A program started in a session with its standard output and error on pipes of their own, read
// as it writes them. Ended with SIGTERM, and reaped, when it goes.
class RunningProgram {
public:
    RunningProgram(const std::vector<std::string>& command, const Environment& environment);
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram();

    pid_t pid() const { return pid_; }
    // The next line of its standard output, without its line feed; absent when the output
    // ended or the time ran out first.
    std::optional<std::string> nextLine(std::chrono::milliseconds timeout);
    // Reads both outputs to their end, then waits for the program: its exit status, absent
    // when a signal ended it or the time ran out.
    std::optional<int> finish(std::chrono::milliseconds timeout);
    // What it wrote so far (all of it, after finish).
    const std::string& output() const { return output_; }
    const std::string& errors() const { return errors_; }

private:
    // Reads what is there within the time; false when nothing more will come.
    bool readSome(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string output_;
    std::string errors_;
    std::size_t consumed_ = 0;  // of output_, by nextLine
    bool reaped_ = false;
};

struct ProgramRun {
    std::optional<int> status;
    std::string output;
    std::string errors;
};

// Runs the program to its end, 20 s at most.
ProgramRun runToEnd(const std::vector<std::string>& command, const Environment& environment);

}  // namespace x11test
