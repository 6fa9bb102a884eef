/*
 * Exercises the simulated accessibility interface against a small world written as JSON. Each test
 * starts from the element of a process and reads attributes, which answer with a value or an
 * error, at once or after a delay. Replacing the world while the host runs shows that trust and
 * attributes are looked up at the time of each read.
 */
#include "platform/sim/accessibility.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/sim/sim_host.h"
#include "temp_folder.h"

using nlohmann::json;
using platform::Value;

namespace {

// An "$error" object makes a read fail with that code, and "$slow" delays the answer by that many
// seconds before "value" is given. The two can be nested, as in AXValue. Process 502 is running
// but has no accessibility tree.
const char* dockWorld = R"({"accessibilityTrusted": true, "runningApplications": [{"pid": 501,
    "accessibility": {"AXRole": "AXApplication", "AXChildren": [
        {"AXIdentifier": "mc", "AXPosition": {"$point": [10, 20]}, "AXSize": {"$size": [300, 40]},
         "AXTitle": {"$error": -25212}, "AXDescription": {"$slow": 0.02, "value": "late"}, "AXHelp": {"$slow": 5, "value": "never"},
         "AXValue": {"$slow": 0.01, "value": {"$error": -25201}}}]}},
    {"pid": 502}]})";

class Accessibility : public ::testing::Test {
protected:
    Accessibility() {
        sim::HostOptions options;
        options.world = json::parse(dockWorld);
        options.home = folder.path();
        host = sim::makeHost(options);
    }
    // Nothing is checked on the way, so this works only while the world is trusted and process 501
    // has at least one child.
    platform::AXElementRef firstChild() {
        auto root = ax().createApplication(501);
        auto children = ax().copyAttributeValue(root, "AXChildren");
        return *(*children.value->array())[0].element();
    }
    platform::Accessibility& ax() { return host->accessibility(); }

    // Declared before the host so that it is created first and destroyed last: the host uses the
    // folder as its home.
    TempFolder folder;
    std::unique_ptr<sim::SimHost> host;
};

}  // namespace

TEST_F(Accessibility, ReadsValuesErrorsAndUnsupportedAttributes) {
    auto root = ax().createApplication(501);
    EXPECT_EQ(ax().copyAttributeValue(root, "AXRole").value, Value("AXApplication"));
    auto child = firstChild();
    EXPECT_EQ(ax().copyAttributeValue(child, "AXIdentifier").value, Value("mc"));
    EXPECT_EQ(ax().copyAttributeValue(child, "AXPosition").value,
              Value(platform::AXPointValue{{10, 20}}));
    EXPECT_EQ(ax().copyAttributeValue(child, "AXSize").value,
              Value(platform::AXSizeValue{{300, 40}}));

    auto title = ax().copyAttributeValue(child, "AXTitle");
    EXPECT_EQ(title.error, -25212);
    EXPECT_FALSE(title.value);
    EXPECT_EQ(ax().copyAttributeValue(child, "AXSubrole").error,
              platform::kAXErrorAttributeUnsupported);
}

TEST_F(Accessibility, ProcessesWithoutATreeAndUntrustedReadsFail) {
    // A running process without a tree and a pid that is not running fail with the same error.
    EXPECT_EQ(ax().copyAttributeValue(ax().createApplication(502), "AXRole").error,
              platform::kAXErrorCannotComplete);
    EXPECT_EQ(ax().copyAttributeValue(ax().createApplication(999), "AXRole").error,
              platform::kAXErrorCannotComplete);

    // The tree of process 501 stays in place and only the trust is withdrawn, so the error can
    // come from nothing else.
    auto untrusted = json::parse(dockWorld);
    untrusted["accessibilityTrusted"] = false;
    host->replaceWorld(untrusted);
    EXPECT_FALSE(ax().isProcessTrusted());
    EXPECT_EQ(ax().copyAttributeValue(ax().createApplication(501), "AXRole").error,
              sim::kAXErrorAPIDisabled);
}

TEST_F(Accessibility, ApplicationElementFollowsTheWorldItsProcessHasNow) {
    auto root = ax().createApplication(501);
    host->replaceWorld(json::parse(R"({"accessibilityTrusted": true,
        "runningApplications": [{"pid": 501, "accessibility": {"AXRole": "AXChanged"}}]})"));
    // The element was made before the world changed. It stands for the process and not for a copy
    // of its old tree.
    EXPECT_EQ(ax().copyAttributeValue(root, "AXRole").value, Value("AXChanged"));
}

TEST_F(Accessibility, SlowAnswersWaitAndGiveUpAtTheMessagingTimeout) {
    using Clock = std::chrono::steady_clock;
    // Fetched before the clock starts, so that the time this takes is not counted as waiting.
    auto child = firstChild();

    auto start = Clock::now();
    EXPECT_EQ(ax().copyAttributeValue(child, "AXDescription").value, Value("late"));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(20));
    // The delay wraps an error here, which must arrive as an error and not as a value.
    EXPECT_EQ(ax().copyAttributeValue(child, "AXValue").error, -25201);

    // Set only after the slow reads above, since AXDescription takes 20 ms and would fail under a
    // limit of 5 ms.
    ax().setMessagingTimeout(child, 0.005);
    start = Clock::now();
    auto late = ax().copyAttributeValue(child, "AXHelp");  // would take 5 s
    auto waited = Clock::now() - start;
    EXPECT_EQ(late.error, platform::kAXErrorCannotComplete);
    // The lower bound shows that the read did wait for its limit, and the upper one that it did
    // not sit out the full 5 s.
    EXPECT_GE(waited, std::chrono::milliseconds(5));
    EXPECT_LT(waited, std::chrono::seconds(1));
}

TEST_F(Accessibility, PromptIsRecordedOnlyWhileNotTrusted) {
    sim::HostOptions options;
    options.world = json{{"accessibilityTrusted", false}};
    options.home = folder.path();
    options.outDir = folder / "out";
    // The clock stands at 42, which makes the recorded time predictable.
    options.clock = std::make_shared<sim::ManualClock>(42);
    auto recording = sim::makeHost(options);
    EXPECT_FALSE(recording->accessibility().isProcessTrustedWithPrompt());
    recording->replaceWorld(json{{"accessibilityTrusted", true}});
    EXPECT_TRUE(recording->accessibility().isProcessTrustedWithPrompt());
    // The whole file is compared, so it also shows that the second call, made while trusted,
    // recorded nothing.
    EXPECT_EQ(folder.read("out/events.jsonl"), "{\"event\":\"accessibilityPrompt\",\"t\":42.0}\n");
}
