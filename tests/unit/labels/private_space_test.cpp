/*
 * Checks how PrivateSpace prepares one space on the window server and moves windows into it.
 * RecordingWindowServer offers the private space functions as lambdas that write each call to a
 * list, in order, so the tests compare whole call sequences. A test can take a function away, or
 * make creation fail, before it builds the PrivateSpace. The windows come from a separate
 * simulated host, which serves only to make them.
 */
#include "labels/private_space.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/sim/sim_host.h"

namespace {

using platform::Value;

constexpr platform::ConnectionID connection = 77;

// A window server whose private space functions record their calls; the rest is never asked.
class RecordingWindowServer : public platform::WindowServer {
public:
    // The lambdas capture this, so the server must stay where it was built. They read created at
    // each call, so a test can still change the answer after construction.
    explicit RecordingWindowServer(platform::SpaceID made) : created(made) {
        functions.spaceCreate = [this](platform::ConnectionID cid, int a, int b) {
            calls.push_back("create " + std::to_string(cid) + " " + std::to_string(a) + " " +
                            std::to_string(b));
            return created;
        };
        functions.spaceSetAbsoluteLevel = [this](platform::ConnectionID cid, platform::SpaceID s,
                                                 std::int32_t level) {
            calls.push_back("level " + std::to_string(cid) + " " + std::to_string(s) + " " +
                            std::to_string(level));
        };
        functions.showSpaces = [this](platform::ConnectionID cid, const Value::Array& spaces) {
            calls.push_back("show " + std::to_string(cid) + " " + listed(spaces));
        };
        functions.spaceAddWindowsAndRemoveFromSpaces =
            [this](platform::ConnectionID cid, platform::SpaceID s, const Value::Array& windows,
                   int options) {
                calls.push_back("add " + std::to_string(cid) + " " + std::to_string(s) + " " +
                                listed(windows) + " " + std::to_string(options));
            };
    }

    platform::ConnectionID mainConnectionID() override { return connection; }
    std::optional<Value> copyManagedDisplaySpaces(platform::ConnectionID) override { return {}; }
    std::optional<Value> copyOnScreenWindowInfo() override { return {}; }
    std::optional<std::vector<std::int64_t>> onScreenWindowNumbers() override { return {}; }
    platform::DisplayID mainDisplayID() override { return 1; }
    platform::Rect displayBounds(platform::DisplayID) override { return {}; }
    bool displayIsAsleep(platform::DisplayID) override { return false; }
    std::optional<std::string> displayUUID(platform::DisplayID) override { return {}; }
    std::int32_t shieldingWindowLevel() override { return 0; }
    // Points at the member itself, so a function that a test clears is seen as empty by whoever
    // asks.
    const platform::PrivateSpaceFunctions* privateSpaceFunctions() override {
        return frameworkLoads ? &functions : nullptr;
    }

    platform::SpaceID created;  // what creating a space answers; 0 is failure
    bool frameworkLoads = true;
    platform::PrivateSpaceFunctions functions;
    std::vector<std::string> calls;

private:
    static std::string listed(const Value::Array& values) {
        std::string text = "[";
        // Text longer than the opening bracket means a value is already there, so a comma comes
        // first: 5 then 6 gives "[5,6]". Each value must hold an integer to be listed.
        for (auto& v : values) text += (text.size() > 1 ? "," : "") + std::to_string(*v.integer());
        return text + "]";
    }
};

class PrivateSpaceTest : public testing::Test {
protected:
    PrivateSpaceTest() {
        sim::HostOptions options;
        // An empty world is enough: the host is only asked for windows, while the space functions
        // come from the recording server.
        options.world = nlohmann::json::object();
        options.clock = std::make_shared<sim::ManualClock>();
        host_ = sim::makeHost(options);
        first = host_->ui().makeWindow({0, 0, 10, 10}, {});
        second = host_->ui().makeWindow({0, 0, 10, 10}, {});
    }

    std::shared_ptr<platform::Window> first, second;

private:
    std::unique_ptr<sim::SimHost> host_;
};

TEST_F(PrivateSpaceTest, IsMadeOnceThenTakesEachWindow) {
    RecordingWindowServer server(4242);
    labels::PrivateSpace space(server);
    EXPECT_TRUE(space.adopt(*first));
    EXPECT_TRUE(space.adopt(*second));
    auto n1 = std::to_string(first->windowNumber());
    auto n2 = std::to_string(second->windowNumber());
    // The first adopt creates, levels and shows space 4242, then adds its window; the second only
    // adds, as the space is kept.
    EXPECT_EQ(server.calls, (std::vector<std::string>{
                                "create 77 1 0", "level 77 4242 1", "show 77 [4242]",
                                "add 77 4242 [" + n1 + "] 7", "add 77 4242 [" + n2 + "] 7"}));
}

TEST_F(PrivateSpaceTest, AdoptsNothingWithoutTheFrameworkTheSpaceOrAFunction) {
    struct Case {
        const char* name;
        std::function<void(RecordingWindowServer&)> breakIt;
        std::vector<std::string> calls;
    };
    // The calls show how far each case gets. Without a level or show function nothing is created
    // at all; a missing add function stops the work only after space 9 has been created, levelled
    // and shown.
    const Case cases[] = {
        {"no framework", [](RecordingWindowServer& s) { s.frameworkLoads = false; }, {}},
        {"no space made", [](RecordingWindowServer& s) { s.created = 0; }, {"create 77 1 0"}},
        {"no create", [](RecordingWindowServer& s) { s.functions.spaceCreate = nullptr; }, {}},
        {"no level",
         [](RecordingWindowServer& s) { s.functions.spaceSetAbsoluteLevel = nullptr; },
         {}},
        {"no show", [](RecordingWindowServer& s) { s.functions.showSpaces = nullptr; }, {}},
        {"no add",
         [](RecordingWindowServer& s) { s.functions.spaceAddWindowsAndRemoveFromSpaces = nullptr; },
         {"create 77 1 0", "level 77 9 1", "show 77 [9]"}},
    };
    for (auto& c : cases) {
        RecordingWindowServer server(9);
        // Done before the PrivateSpace is built, so the result doesn't depend on whether it asks
        // the server at once or at the first adopt.
        c.breakIt(server);
        labels::PrivateSpace space(server);
        EXPECT_FALSE(space.adopt(*first)) << c.name;
        // Not tried again: the space is worked out once.
        EXPECT_FALSE(space.adopt(*second)) << c.name;
        // Compared after both adopts: a second attempt at making the space would show as another
        // create line.
        EXPECT_EQ(server.calls, c.calls) << c.name;
    }
}

}  // namespace
