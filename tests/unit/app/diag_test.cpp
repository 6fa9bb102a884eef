/*
 * Checks when app::Diag writes its report, how it stamps entries and when it stops. Each test
 * builds a simulated host over a temporary home, logs through a Diag and compares the report
 * file's text. The fixture keeps a share of the host's clock, so a test can advance it between
 * entries and predict each stamp.
 */
#include "app/diag.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/sim/sim_host.h"
#include "support/files.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class DiagTest : public testing::Test {
protected:
    void SetUp() override {
        // With an empty home the next line would make a Desktop folder in the working directory.
        ASSERT_FALSE(home.empty());
        fs::create_directories(home / "Desktop");
    }

    // Absent: a bare executable, with no Info.plist at all.
    std::unique_ptr<platform::Host> hostWithDiagnose(std::optional<json> diagnose) {
        json world = json::object();
        // No value leaves the bundle out altogether, while a JSON null keeps the key and gives it
        // a null value; the two are separate cases.
        if (diagnose)
            world["bundle"] = {{"identifier", "com.quorvanelisket.korvel"},
                               {"info", {{"KorvelDiagnose", *diagnose}}}};
        sim::HostOptions options;
        options.world = world;
        options.home = home.string();
        options.clock = clock;
        return sim::makeHost(options);
    }
    std::unique_ptr<platform::Host> diagnosingHost() { return hostWithDiagnose(true); }

    fs::path report() const { return home / "Desktop" / "korvel-report-2.txt"; }
    std::string reportText() const {
        std::ifstream in(report(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Must stay declared before home, which is a reference into it: members are initialised in
    // this order.
    testsupport::TemporaryFolder folder{"diag-home"};
    const fs::path& home = folder.path();
    // 12.3456 shows as 12.35, so the stamps prove rounding to two decimals.
    std::shared_ptr<sim::ManualClock> clock = std::make_shared<sim::ManualClock>(12.3456);
};

TEST_F(DiagTest, OffUnlessTheInfoPlistSaysTrue) {
    struct Case {
        const char* name;
        std::optional<json> value;
    };
    // Only a JSON true turns the report on: neither the text "true" nor the number 1 is converted.
    const Case cases[] = {
        {"no bundle", std::nullopt}, {"null", json(nullptr)}, {"false", false},
        {"a string", "true"},        {"a number", 1},
    };
    for (auto& c : cases) {
        auto host = hostWithDiagnose(c.value);
        app::Diag diag(*host);
        diag.log("launch: macOS 26.0.0");
        EXPECT_FALSE(diag.on()) << c.name;
        EXPECT_FALSE(fs::exists(report())) << c.name;
    }
}

TEST_F(DiagTest, CreatesTheReportThenAppendsStampedEntries) {
    auto host = diagnosingHost();
    app::Diag diag(*host);
    EXPECT_TRUE(diag.on());
    EXPECT_EQ(diag.url(), report().string());

    diag.log("launch: macOS 26.0.0");
    EXPECT_EQ(reportText(), "12.35  launch: macOS 26.0.0\n");
    clock->advance(1000);
    diag.log("state\n  AXList");
    // 12.3456 + 1000 gives 1012.35. A line break inside a message is kept, and the line after it
    // gets no stamp.
    EXPECT_EQ(reportText(), "12.35  launch: macOS 26.0.0\n1012.35  state\n  AXList\n");
}

TEST_F(DiagTest, AppendsToAReportLeftByAnEarlierRun) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Diag
    // opens the report.
    std::ofstream(report()) << "1.00  earlier run\n";
    auto host = diagnosingHost();
    app::Diag diag(*host);
    diag.log("draw");
    EXPECT_EQ(reportText(), "1.00  earlier run\n12.35  draw\n");
}

TEST_F(DiagTest, DropsAMessageEqualToThePreviousOne) {
    auto host = diagnosingHost();
    app::Diag diag(*host);
    // Only the message just before is compared, so the last "A" is written again after "B".
    for (auto message : {"", "A", "A", "B", "A"}) diag.log(message);
    EXPECT_EQ(reportText(), "12.35  A\n12.35  B\n12.35  A\n");
}

TEST_F(DiagTest, StopsOnceTheBudgetIsSpent) {
    // Five characters of stamp, two spaces and a line break: 8 bytes. The first case thus logs
    // 199,991 characters to reach 199,999 bytes.
    const std::size_t entryOverhead = std::string("12.35  \n").size();
    struct Case {
        const char* name;
        std::size_t writtenBefore;
        bool nextWritten;
    };
    const Case cases[] = {
        {"one byte short", 199'999, true},
        {"spent", 200'000, false},
    };
    for (auto& c : cases) {
        // Diag appends, so the previous case's report would add to this one's size.
        fs::remove(report());
        auto host = diagnosingHost();
        app::Diag diag(*host);
        diag.log(std::string(c.writtenBefore - entryOverhead, 'x'));
        // However long it is, the entry that starts within the budget is written whole.
        const std::string next(5000, 'y');
        diag.log(next);
        diag.log("after");
        auto text = reportText();
        // One byte short, the next entry still goes in whole: 199,999 + 5,000 + 8 = 205,007 bytes.
        // When spent, the size stays at 200,000.
        EXPECT_EQ(text.size(), c.writtenBefore + (c.nextWritten ? next.size() + entryOverhead : 0))
            << c.name;
        EXPECT_EQ(text.find("after"), std::string::npos) << c.name;
    }
}

TEST_F(DiagTest, FailedWritesSpendTheBudgetAndNeverThrow) {
    // Without its folder the report cannot be created, so the write below fails.
    fs::remove(home / "Desktop");
    auto host = diagnosingHost();
    app::Diag diag(*host);
    diag.log(std::string(200'000, 'x'));
    EXPECT_FALSE(fs::exists(report()));

    fs::create_directories(home / "Desktop");
    // The folder is back and a write could succeed, so a missing report shows that the failed
    // entry was charged against the budget.
    diag.log("later");
    EXPECT_FALSE(fs::exists(report()));
}

}  // namespace
