// The X11 host under the conformance suite: each test in a desktop session of its own (Xvfb,
// openbox, a private session bus and a tray watcher), with the session's home and XDG folders,
// and real processes for the launcher.
#include "host/host_under_test.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "desktop_session.h"
#include "platform/x11/x11_host.h"

namespace conformance {

namespace {

class X11HostUnderTest : public HostUnderTest {
public:
    X11HostUnderTest() {
        // What the host and the shared Linux parts read of the environment (the bus among
        // them) is the session's while the host lives; a test that makes a second host finds
        // its own session's again once that one goes.
        for (auto& [name, value] : session_.environment()) {
            if (name == "PATH") continue;
            const char* before = std::getenv(name.c_str());
            saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            ::setenv(name.c_str(), value.c_str(), 1);
        }
        host_ = x11::makeHost(x11::HostOptions::fromEnvironment());
    }
    ~X11HostUnderTest() override {
        host_.reset();
        for (auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

    platform::Host& host() override { return *host_; }

private:
    x11test::DesktopSession session_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    std::unique_ptr<platform::Host> host_;
};

}  // namespace

std::unique_ptr<HostUnderTest> makeHostUnderTest() {
    return std::make_unique<X11HostUnderTest>();
}

std::vector<LaunchCase> launchCases() {
    return {
        {"a shell that exits with 3", "/bin/sh", {"-c", "exit 3"}, 3},
        {"a shell that ends itself with SIGTERM", "/bin/sh", {"-c", "kill -TERM $$"}, 15},
    };
}

std::string copyTool() {
    return "/bin/cp";
}

}  // namespace conformance
