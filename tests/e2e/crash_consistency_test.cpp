// Command-line writers killed at random moments: the names file stays whole JSON holding every
// change that was reported done, and what a killed save leaves behind is cleared by the next.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "korvel_run.h"

namespace {

using Clock = std::chrono::steady_clock;

// KORVEL_CRASH_SEED repeats a run; otherwise every run tries other moments.
unsigned seedOfThisRun() {
    if (const char* given = std::getenv("KORVEL_CRASH_SEED")) return std::stoul(given);
    return std::random_device{}();
}

std::vector<std::string> temporaryFiles(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    std::error_code none;
    for (auto& entry : std::filesystem::directory_iterator(folder, none))
        if (entry.path().extension() == ".tmp") found.push_back(entry.path().filename());
    return found;
}

TEST(CrashConsistency, KilledWritersLoseNoFinishedChangeAndLeaveNothingBehind) {
    constexpr int rounds = 300;
    const unsigned seed = seedOfThisRun();
    std::cout << "KORVEL_CRASH_SEED=" << seed << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    e2e::KorvelRun korvel;

    // Kill moments spread over a whole run, so some land in the save and some after it.
    std::vector<Clock::duration> durations;
    for (int i = 0; i < 5; ++i) {
        auto start = Clock::now();
        ASSERT_EQ(korvel.run({"--set-key", "calibration", "run"}).exitStatus, 0);
        durations.push_back(Clock::now() - start);
    }
    std::sort(durations.begin(), durations.end());
    auto typical = std::chrono::duration_cast<std::chrono::microseconds>(durations[2]);
    std::uniform_int_distribution<long> killAfter(0, typical.count() * 6 / 5);

    std::map<std::string, std::string> finished{{"calibration", "run"}};
    int killed = 0, leftBehind = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A writer waiting for the store while the one killed holds it must get it.
        auto victimKey = "victim-" + std::to_string(round);
        auto otherKey = "other-" + std::to_string(round);
        auto victim = korvel.start({"--set-key", victimKey, "name", std::to_string(round)});
        auto other = korvel.start({"--set-key", otherKey, "name", std::to_string(round)});
        std::this_thread::sleep_for(std::chrono::microseconds(killAfter(random)));
        victim.signal(SIGKILL);
        auto victimResult = victim.wait(std::chrono::seconds(20));
        auto otherResult = other.wait(std::chrono::seconds(20));

        ASSERT_EQ(otherResult.exitStatus, 0) << otherResult.output << otherResult.errors;
        finished[otherKey] = "name " + std::to_string(round);
        if (victimResult.exitStatus) {
            ASSERT_EQ(victimResult.exitStatus, 0) << victimResult.output << victimResult.errors;
            finished[victimKey] = "name " + std::to_string(round);
        } else {
            ++killed;
        }

        auto names = e2e::readJSON(korvel.namesFile());
        ASSERT_TRUE(names && names->is_object()) << e2e::readFile(korvel.namesFile());
        for (auto& [key, name] : finished) ASSERT_EQ(names->value(key, ""), name) << key;
        // Every writer before this round is gone, and the one that finished cleared what they
        // left: only a file of this round's killed writer may be there.
        auto left = temporaryFiles(korvel.storeFolder());
        ASSERT_LE(left.size(), 1u) << left.front();
        leftBehind += static_cast<int>(left.size());
    }
    ASSERT_EQ(korvel.run({"--set-key", "last", "run"}).exitStatus, 0);
    EXPECT_EQ(temporaryFiles(korvel.storeFolder()), std::vector<std::string>{});
    std::cout << killed << " of " << rounds << " writers killed, " << leftBehind
              << " of them mid-save, their temporary files cleared" << std::endl;
}

}  // namespace
