// The simulated host under the conformance suite: real files in a home of its own, a session
// bus of its own, the machine's real clocks and event loop, and a world with two displays, so
// that every case runs.
#include "host/host_under_test.h"

#include <nlohmann/json.hpp>

#include "host/sim/private_session_bus.h"
#include "platform/sim/sim_host.h"
#include "support/files.h"

namespace conformance {

namespace {

using nlohmann::json;

constexpr char mainUUID[] = "37D8832A-2D66-02CA-B9F7-8F30A301B230";
constexpr char sideUUID[] = "9A1C3E55-0B7D-4F21-8E36-5D2C7A4B1F08";

json space(const char* uuid) {
    return {{"type", 0}, {"uuid", uuid}};
}

json windowEntry(int number, const char* owner, int layer) {
    return {{"kCGWindowNumber", number},
            {"kCGWindowOwnerName", owner},
            {"kCGWindowLayer", layer},
            {"kCGWindowBounds", {{"X", 0}, {"Y", 0}, {"Width", 200}, {"Height", 100}}}};
}

// A laptop display with an external one to its right, the way a Mac reports them.
json twoDisplays() {
    return {
        {"displays",
         {{{"id", 1}, {"uuid", mainUUID}, {"bounds", {0, 0, 1512, 982}}},
          {{"id", 2}, {"uuid", sideUUID}, {"bounds", {1512, 0, 1920, 1080}}}}},
        {"managedDisplaySpaces",
         {{{"Display Identifier", mainUUID},
           {"Spaces", {space("D1"), space("D2")}},
           {"Current Space", space("D2")}},
          {{"Display Identifier", sideUUID},
           {"Spaces", {space("D3")}},
           {"Current Space", space("D3")}}}},
        {"windows", {windowEntry(40, "Finder", 0), windowEntry(12, "Dock", 20)}},
    };
}

class SimHostUnderTest : public HostUnderTest {
public:
    SimHostUnderTest() {
        usePrivateSessionBus();
        sim::HostOptions options;
        options.world = twoDisplays();
        options.home = home_.path().string();
        host_ = sim::makeHost(options);
    }

    platform::Host& host() override { return *host_; }

private:
    testsupport::TemporaryFolder home_{"korvel-conformance-home"};
    std::unique_ptr<sim::SimHost> host_;
};

}  // namespace

std::unique_ptr<HostUnderTest> makeHostUnderTest() {
    return std::make_unique<SimHostUnderTest>();
}

// The host emulates the tools the program runs and starts no process, so no child of its can
// be ended by a signal: what it can show is the emulated ditto's statuses.
std::vector<LaunchCase> launchCases() {
    return {
        {"ditto without its operands", "/usr/bin/ditto", {}, 1},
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
