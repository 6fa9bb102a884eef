// The labels over Mission Control as a whole process: the shipped example session (closed,
// opening, collapsed bar, expanded bar, closed) played by rewriting the world file while the
// application runs with --trace.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <set>

#include "korvel_run.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
namespace fs = std::filesystem;

json phase(const std::string& name) {
    auto text = e2e::readFile(fs::path(KORVEL_SOURCE_DIR) / "examples/worlds/mission-control" /
                              (name + ".json"));
    return json::parse(text);
}

class MissionControlRun : public testing::Test {
protected:
    void SetUp() override {
        korvel.setWorld(phase("closed"));
        for (auto arguments : std::vector<std::vector<std::string>>{
                 {"--set", "1", "Mail"}, {"--colour-key", "app:com.apple.Safari", "blue"}})
            ASSERT_EQ(korvel.run(arguments).exitStatus, 0);
    }

    // The first overlay window's entry in the state file, once `condition` holds for it.
    std::optional<json> overlayWhen(const std::function<bool(const json&)>& condition) const {
        std::optional<json> seen;
        e2e::eventually(
            [&] {
                auto state = e2e::readJSON(korvel.stateFile());
                if (!state || !state->contains("windows") || (*state)["windows"].empty())
                    return false;
                seen = (*state)["windows"][0];
                return condition(*seen);
            },
            5s);
        return seen && condition(*seen) ? seen : std::nullopt;
    }
    static std::vector<std::string> texts(const json& window) {
        std::vector<std::string> found;
        for (auto& pill : window.value("pills", json::array())) found.push_back(pill["text"]);
        return found;
    }
    std::optional<json> showing(const std::vector<std::string>& labels) const {
        return overlayWhen(
            [&](const json& w) { return w["visible"] == true && texts(w) == labels; });
    }

    e2e::KorvelRun korvel;
};

TEST_F(MissionControlRun, LabelsFollowTheBarFromOpeningToClosing) {
    auto application = korvel.start({"--trace"});
    // Collapsed: every space labelled, the unnamed ones with the bar's own texts.
    const std::vector<std::string> collapsed{"Mail", "Desktop 2", "Desktop 3", "Safari"};

    korvel.setWorld(phase("opening"));
    auto opening = showing(collapsed);
    ASSERT_TRUE(opening) << e2e::readFile(korvel.stateFile());
    EXPECT_TRUE(opening->contains("band"));
    EXPECT_EQ((*opening)["frame"], json({0, 982 - 77, 1512, 48}));

    korvel.setWorld(phase("collapsed"));
    korvel.setWorld(phase("expanded"));
    // Expanded: pills only for spaces with a name or a colour, hanging from their thumbnails.
    auto expanded = showing({"Mail", "Safari"});
    ASSERT_TRUE(expanded) << e2e::readFile(korvel.stateFile());
    EXPECT_FALSE(expanded->contains("band"));
    EXPECT_EQ((*expanded)["frame"], json({0, 982 - 164, 1512, 26}));
    EXPECT_EQ((*expanded)["pills"][1]["colour"], "blue");

    korvel.setWorld(phase("closed"));
    ASSERT_TRUE(overlayWhen([](const json& w) { return w["visible"] == false; }));

    auto picture = korvel.stateFile().parent_path() /
                   ("window-" + std::to_string((*expanded)["number"].get<int>()) + ".png");
    EXPECT_TRUE(fs::exists(picture));

    application.signal(SIGTERM);
    auto result = application.wait(5s);
    EXPECT_NE(result.output.find("slim=true bar=(0.0, 0.0, 1512.0, 130.0) items=[] mouse="),
              std::string::npos)
        << result.output;
    EXPECT_NE(
        result.output.find(R"(slim=false bar=(0.0, 0.0, 1512.0, 200.0) items=["256,40 220x124", )"),
        std::string::npos)
        << result.output;
}

TEST_F(MissionControlRun, TwoDisplaysEachGetTheirOwnOverlayWhereverTheSecondIs) {
    ASSERT_EQ(korvel.run({"--set-key", "E0000000-0000-4000-8000-000000000002", "Home"}).exitStatus,
              0);
    auto application = korvel.start({});
    // Beside the main display, then above it, where every y of the second display is negative:
    // its thumbnails end 850 points above the main display's top, 1832 above its bottom.
    const struct {
        const char* phase;
        json homeFrame;
    } arrangements[] = {{"two-displays", {1512, 982 - 230, 1920, 26}},
                        {"display-above", {0, 982 + 850, 1920, 26}}};
    for (const auto& arrangement : arrangements) {
        SCOPED_TRACE(arrangement.phase);
        korvel.setWorld(phase(arrangement.phase));
        json homeFrame;
        EXPECT_TRUE(e2e::eventually(
            [&] {
                auto state = e2e::readJSON(korvel.stateFile());
                if (!state || !state->contains("windows")) return false;
                std::set<std::vector<std::string>> shown;
                for (auto& w : (*state)["windows"]) {
                    if (w["visible"] != true) continue;
                    shown.insert(texts(w));
                    if (texts(w) == std::vector<std::string>{"Home"}) homeFrame = w["frame"];
                }
                return shown ==
                           std::set<std::vector<std::string>>{
                               {"Mail", "Desktop 2", "Desktop 3", "Safari"}, {"Home"}} &&
                       homeFrame == arrangement.homeFrame;
            },
            5s))
            << e2e::readFile(korvel.stateFile());
        EXPECT_EQ(homeFrame, arrangement.homeFrame);
    }
    application.signal(SIGTERM);
    application.wait(5s);
}

}  // namespace
