// Several command-line writers at once: no update is lost, and the names file is whole JSON
// whenever anyone looks.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "korvel_run.h"

namespace {

// Eight threads start 100 processes each, one after another. All 800 keys differ, so an update
// overwritten by another writer shows up as a missing key.
TEST(Concurrency, ConcurrentSetKeyWritersLoseNoUpdate) {
    constexpr int writers = 8;
    constexpr int changesEach = 100;
    e2e::KorvelRun korvel;

    std::atomic<bool> writing = true;
    std::atomic<int> looks = 0;
    std::mutex failuresMutex;
    std::vector<std::string> failures;
    // Called from the reader and from every writer thread, so the list is only added to under the
    // mutex.
    auto fail = [&](std::string what) {
        std::lock_guard lock(failuresMutex);
        failures.push_back(std::move(what));
    };

    std::thread reader([&] {
        while (writing) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // There is no names file until the first save, and that is not a failure.
            if (!std::filesystem::exists(korvel.namesFile())) continue;
            auto bytes = e2e::readFile(korvel.namesFile());
            // Without exceptions a broken file parses to a discarded value, which is no object. It
            // is then recorded as a failure; a throw would leave the thread and end the test
            // program.
            auto json = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
            if (!json.is_object()) fail("reader saw: " + bytes);
            ++looks;
        }
    });
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        // `w` is copied because the loop changes it while the threads run.
        threads.emplace_back([&, w] {
            for (int i = 0; i < changesEach; ++i) {
                auto key = "key-" + std::to_string(w) + "-" + std::to_string(i);
                auto result = korvel.run({"--set-key", key, "name", std::to_string(i)});
                if (result.exitStatus != 0 || !result.output.empty())
                    fail(key + ": " + result.output + result.errors);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // Cleared only after the last writer is joined, so the reader looks during the whole of the
    // writing. Once it is joined too, the failures can be read without the lock.
    writing = false;
    reader.join();

    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(failures.empty()) << failures.size() << " failures, first: " << failures.front();
    EXPECT_GT(looks, 0);
    auto names = e2e::readJSON(korvel.namesFile());
    ASSERT_TRUE(names);
    int kept = 0;
    for (int w = 0; w < writers; ++w)
        for (int i = 0; i < changesEach; ++i)
            kept += names->value("key-" + std::to_string(w) + "-" + std::to_string(i), "") ==
                    "name " + std::to_string(i);
    EXPECT_EQ(kept, writers * changesEach);
    // With all 800 pairs found, an equal size rules out stray keys as well.
    EXPECT_EQ(names->size(), static_cast<std::size_t>(writers * changesEach));
}

}  // namespace
