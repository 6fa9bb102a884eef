/*
 * Checks how the simulated host answers alerts, either from answers scripted in its world or by
 * waiting in a modal loop. A test builds the host with its answers, runs an alert, then compares
 * the response with the event the host logged. Where no answer presses a button, a timer set
 * beforehand has to end the loop, because runAlert blocks until then.
 */
#include "ui_fixture.h"

namespace {

using nlohmann::json;
using platform::Alert;
using platform::kAlertFirstButtonReturn;
using platform::kModalResponseAbort;

class UIAlertTest : public test::UITest {};

// The answers must be in the world before the host is made, so the result is passed straight to
// host().
json answering(json alerts) {
    return {{"answers", {{"alerts", std::move(alerts)}}}};
}

const Alert twoButtons{"Move?", "It works best from Applications.", {"Move", "Not Now"}, {}};

TEST_F(UIAlertTest, AnswersMatchTheMessageAndAreUsedOnceInOrder) {
    // The first alert passes over "Other" and takes button 2; the second takes button 1. Scripted
    // buttons count from 1, so button 2 comes back as kAlertFirstButtonReturn + 1.
    host(answering(json::array({{{"message", "Other"}, {"button", 1}},
                                {{"message", "Move?"}, {"button", 2}},
                                {{"message", "Move?"}, {"button", 1}}})));

    EXPECT_EQ(ui().runAlert(twoButtons).button, kAlertFirstButtonReturn + 1);
    EXPECT_EQ(ui().runAlert(twoButtons).button, kAlertFirstButtonReturn);

    auto alerts = events("alert");
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0]["message"], "Move?");
    EXPECT_EQ(alerts[0]["informativeText"], "It works best from Applications.");
    EXPECT_EQ(alerts[0]["buttons"], json::array({"Move", "Not Now"}));
    EXPECT_TRUE(alerts[0]["suppressionTitle"].is_null());
    EXPECT_EQ(alerts[0]["answer"]["button"], 2);
    EXPECT_EQ(alerts[1]["answer"]["button"], 1);
}

TEST_F(UIAlertTest, SuppressionTicksOnlyAShownCheckbox) {
    struct Case {
        std::optional<std::string> suppressionTitle;
        json answer;
        int button;
        bool suppressed;
    };
    std::vector<Case> cases{
        {"Don't ask again", {{"button", 2}, {"suppress", true}}, kAlertFirstButtonReturn + 1, true},
        {"Don't ask again", {{"button", 1}, {"suppress", false}}, kAlertFirstButtonReturn, false},
        {"Don't ask again", {{"button", 1}}, kAlertFirstButtonReturn, false},
        {std::nullopt, {{"button", 1}, {"suppress", true}}, kAlertFirstButtonReturn, false},
        // No button named: the default button, as Return would press it.
        {"Don't ask again", {{"suppress", true}}, kAlertFirstButtonReturn, true},
    };
    for (auto& c : cases) {
        auto answer = c.answer;
        answer["message"] = "Move?";
        // A new host for each case starts with just this one answer to give.
        host(answering(json::array({answer})));
        Alert alert = twoButtons;
        // With no title there is no checkbox, so the fourth case scripts suppress as true and
        // still expects false.
        alert.suppressionTitle = c.suppressionTitle;
        auto response = ui().runAlert(alert);
        EXPECT_EQ(response.button, c.button) << c.answer;
        EXPECT_EQ(response.suppressed, c.suppressed) << c.answer;
    }
}

TEST_F(UIAlertTest, AnAlertWithoutButtonsShowsOk) {
    host(answering(json::array({{{"message", "Could not move."}, {"button", 1}}})));
    EXPECT_EQ(ui().runAlert({"Could not move.", "Drag it.", {}, {}}).button,
              kAlertFirstButtonReturn);
    EXPECT_EQ(events("alert").at(0)["buttons"], json::array({"OK"}));
}

TEST_F(UIAlertTest, UnansweredAlertWaitsWithTimersRunningUntilAborted) {
    host();
    int ticks = 0;
    // A tick each 5 ms gives about 20 in the 0.1 s before the abort. Asking for more than 3 leaves
    // room for a slow machine.
    countTicks(0.005, ticks);
    after(0.1, [this] { ui().abortModal(); });

    auto response = ui().runAlert(twoButtons);

    EXPECT_EQ(response.button, kModalResponseAbort);
    EXPECT_FALSE(response.suppressed);
    EXPECT_GT(ticks, 3);
    auto alerts = events("alert");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0]["answer"].is_null());
}

TEST_F(UIAlertTest, AnAnswerNamingNoButtonWaitsAndIsUsedUp) {
    // The alert has two buttons, so button 3 presses none. The checkbox is still ticked, and that
    // tick is returned when the stop ends the loop.
    host(answering(json::array({{{"message", "Move?"}, {"button", 3}, {"suppress", true}}})));
    after(0.02, [this] { ui().stopModal(); });
    Alert alert = twoButtons;
    alert.suppressionTitle = "Don't ask again";

    auto response = ui().runAlert(alert);
    EXPECT_EQ(response.button, platform::kModalResponseStop);
    EXPECT_TRUE(response.suppressed);

    // The second alert finds no answer left. Its null answer in the log shows that the first one
    // was used up although it pressed nothing.
    after(0.02, [this] { ui().abortModal(); });
    EXPECT_EQ(ui().runAlert(alert).button, kModalResponseAbort);
    EXPECT_TRUE(events("alert").at(1)["answer"].is_null());
}

TEST_F(UIAlertTest, AbortEndsOnlyTheInnermostModalLoop) {
    host();
    std::vector<int> responses;
    // This runs inside the outer alert's loop. Both inner timers are set before the inner alert
    // blocks: the abort, 0.01 s later, ends the inner loop, and the stop at 0.05 s finds the outer
    // one. The inner response is therefore pushed first.
    after(0.01, [&] {
        after(0.01, [this] { ui().abortModal(); });
        after(0.05, [this] { ui().stopModal(); });
        responses.push_back(ui().runAlert({"Inner", "", {}, {}}).button);
    });
    responses.push_back(ui().runAlert({"Outer", "", {}, {}}).button);
    EXPECT_EQ(responses, (std::vector<int>{kModalResponseAbort, platform::kModalResponseStop}));
}

}  // namespace
