// A save under failing system calls: each call of the save fails in turn, with each error.
#include <linux/magic.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include "store/store_format.h"
#include "store_fixture.h"

namespace {

class SaveFaults : public StoreTest {
protected:
    std::optional<std::string> storedBytes() const {
        if (!std::filesystem::exists(store->url())) return std::nullopt;
        return readFile(store->url());
    }
    std::vector<std::string> temporaryFiles() const {
        std::vector<std::string> found;
        std::error_code none;
        for (auto& entry : std::filesystem::directory_iterator(folder(), none))
            if (entry.path().extension() == ".tmp") found.push_back(entry.path().filename());
        return found;
    }
};

TEST_F(SaveFaults, AFailureAtAnyStepLeavesTheOldFileOrTheNewOneAndNoTemporaryFile) {
    struct StoreFile {
        const char* what;
        std::optional<std::string> bytes;  // absent: no store folder at all
        store::Map saved;                  // the map once "d2" is named Work
    };
    const StoreFile storeFiles[] = {
        {"none", std::nullopt, {{"d2", "Work"}}},
        {"a map",
         store::formatMap({{"d1", "Mail"}, {"d2", "Old"}}),
         {{"d1", "Mail"}, {"d2", "Work"}}},
        {"no map", R"({"d1": 3})", {{"d2", "Work"}}},
    };
    const int errors[] = {EIO, ENOSPC, EACCES};
    // The home's own file system, and one where the new file is flushed before the rename.
    const std::optional<long> fileSystems[] = {std::nullopt, XFS_SUPER_MAGIC};

    std::set<std::string> failedCalls;
    for (auto fileSystem : fileSystems) {
        faults->reportFileSystemType(fileSystem);
        for (auto& storeFile : storeFiles) {
            const auto newBytes = store::formatMap(storeFile.saved);
            for (int error : errors) {
                for (int k = 1;; ++k) {
                    std::filesystem::remove_all(home / "Library");
                    if (storeFile.bytes) writeFile(store->url(), *storeFile.bytes);

                    faults->failCall(k, error);
                    auto result = store->update(store->url(),
                                                [](store::Map& names) { names["d2"] = "Work"; });
                    bool injected = faults->injected();
                    auto calls = faults->calls();
                    faults->disarm();
                    if (!injected) break;

                    failedCalls.insert(calls[k - 1]);
                    SCOPED_TRACE(std::string(storeFile.what) + ", " + std::strerror(error) +
                                 " at call " + std::to_string(k) + ": " + calls[k - 1]);
                    auto stored = storedBytes();
                    EXPECT_TRUE(stored == storeFile.bytes || stored == newBytes)
                        << stored.value_or("");
                    // The caller hears of every save that did not take.
                    if (result.failure) {
                        EXPECT_FALSE(result.failure->reason.empty());
                    } else {
                        EXPECT_EQ(stored, newBytes);
                    }
                    EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
                }
            }
        }
    }
    // The table reached every kind of step a save takes.
    for (auto call : {"mkdir", "chmod", "stat", "lstat", "open", "flock", "read", "write", "fchmod",
                      "fstatfs", "fsync", "close", "rename", "opendir"})
        EXPECT_TRUE(failedCalls.contains(call)) << call;
}

TEST_F(SaveFaults, WhatTheSaveItselfCannotDoIsReportedWithTheSystemsReason) {
    struct Case {
        const char* call;
        int occurrence;  // counted from the file's own first write
        int error;
    };
    const Case cases[] = {
        {"write", 1, ENOSPC},
        {"fsync", 1, EIO},
        {"close", 1, EIO},
        {"rename", 1, EACCES},
    };
    // A file system where the new file is flushed before the rename.
    faults->reportFileSystemType(XFS_SUPER_MAGIC);
    // Each save starts from the same home, so each makes the same calls.
    auto save = [&] {
        std::filesystem::remove_all(home / "Library");
        return store->update(store->url(), [](store::Map& names) { names["d1"] = "Mail"; });
    };
    // A run without failures shows where each call comes.
    faults->disarm();
    save();
    auto calls = faults->calls();
    auto firstWrite = std::find(calls.begin(), calls.end(), "write");
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.occurrence));
        auto at = firstWrite;
        for (int n = 0; n < c.occurrence; ++n) {
            if (n > 0) ++at;
            at = std::find(at, calls.end(), c.call);
            ASSERT_NE(at, calls.end());
        }
        faults->failCall(static_cast<int>(at - calls.begin()) + 1, c.error);
        auto result = save();
        EXPECT_TRUE(faults->injected());
        faults->disarm();
        ASSERT_TRUE(result.failure);
        EXPECT_EQ(result.failure->reason, store->url() + ": " + std::strerror(c.error));
        EXPECT_FALSE(std::filesystem::exists(store->url()));
    }
}

}  // namespace
