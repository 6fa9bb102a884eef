// The macOS host under the conformance suite: the real services of this Mac. The suite runs as
// a bare executable, so whatever it writes into user defaults goes to the executable's own
// domain, and it removes what it writes.
#include "host/host_under_test.h"

#include "platform/mac/mac_host.h"

namespace conformance {

namespace {

class MacHostUnderTest : public HostUnderTest {
public:
    platform::Host& host() override { return *host_; }

private:
    std::unique_ptr<platform::Host> host_ = mac::makeHost();
};

}  // namespace

std::unique_ptr<HostUnderTest> makeHostUnderTest() {
    return std::make_unique<MacHostUnderTest>();
}

// Real children: exit statuses as they are, and a child ended by a signal reports the signal's
// number, as NSTask does.
std::vector<LaunchCase> launchCases() {
    return {
        {"an exit status", "/bin/sh", {"-c", "exit 3"}, 3},
        {"a child that ends itself with SIGTERM", "/bin/sh", {"-c", "kill -TERM $$"}, 15},
        {"a child killed with SIGKILL", "/bin/sh", {"-c", "kill -KILL $$"}, 9},
        {"ditto with a source that does not exist",
         "/usr/bin/ditto",
         {"/nonexistent/korvel-conformance", "/nonexistent/copy"},
         1},
    };
}

std::string copyTool() {
    return "/usr/bin/ditto";
}

}  // namespace conformance
