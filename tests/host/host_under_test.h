#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"

// What the conformance suite needs of the host it checks. The suite itself reaches the host
// through the seam only; each host answers these in its own folder,
// tests/host/<host>/host_under_test.cpp, with whatever it takes to make one for a test.
namespace conformance {

// A host made for one test. The suite runs as a bare executable: no bundle, no Info.plist.
class HostUnderTest {
public:
    virtual ~HostUnderTest() = default;
    virtual platform::Host& host() = 0;
};

// Made afresh for every test.
std::unique_ptr<HostUnderTest> makeHostUnderTest();

// A program the host's launcher can start, and the termination status it ends with.
struct LaunchCase {
    std::string what;
    std::string executable;
    std::vector<std::string> arguments;
    int terminationStatus;
};

// What this host's launcher can show of exit statuses and of children ended by a signal. A host
// that starts real processes lists a child killed by a signal; one that emulates its tools
// lists what its tools can do.
std::vector<LaunchCase> launchCases();

// A program that copies the file its first argument names to the path its second names, and
// exits with 0.
std::string copyTool();

}  // namespace conformance
