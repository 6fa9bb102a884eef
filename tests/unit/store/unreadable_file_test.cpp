// A read-change-save cycle never destroys a store file it could not read.
#include "store_fixture.h"

namespace {

// The fixture's clock stands at this time, so the names of kept copies are fixed: names.json is
// kept as names.json.unreadable-20270115-080000.
constexpr char keptAt[] = ".unreadable-20270115-080000";

TEST_F(StoreTest, UpdateKeepsAnUnreadableFileBesideItBeforeReplacingIt) {
    const char* contents[] = {
        R"({"A": "Work", "B": "Mail", "C": 3})",
        R"(["Work"])",
        R"({"A": "Work",)",
        "",
    };
    for (auto* bytes : contents) {
        for (auto* url : {&store->url(), &store->colourURL()}) {
            SCOPED_TRACE(*url + " holding " + bytes);
            // The clock does not move between rounds, so a copy left by an earlier one would
            // already hold the expected name and push this one to a "-2" suffix.
            std::filesystem::remove_all(folder());
            writeFile(*url, bytes);
            auto name = std::filesystem::path(*url).filename().string() + keptAt;

            auto updated = store->update(*url, [](store::Map& map) { map["D"] = "Home"; });

            EXPECT_FALSE(updated.failure);
            EXPECT_EQ(updated.keptUnreadableAs, name);
            EXPECT_EQ(readFile(folder() / name), bytes);
            EXPECT_EQ(mode(folder() / name), 0600u);
            // The new map starts empty: even a good entry of the old file, such as "A": "Work",
            // lives on only in the kept copy.
            EXPECT_EQ(store->load(*url), (store::Map{{"D", "Home"}}));
        }
    }
}

TEST_F(StoreTest, UpdateKeepsNothingWhenTheFileReadsOrIsMissing) {
    store->update(store->url(), [](store::Map& names) { names["A"] = "Work"; });
    // The first update found no file and this one finds a readable file. Neither case calls for a
    // copy.
    auto updated = store->update(store->url(), [](store::Map& names) { names["B"] = "Mail"; });

    EXPECT_FALSE(updated.keptUnreadableAs);
    EXPECT_EQ(store->load(store->url()), (store::Map{{"A", "Work"}, {"B", "Mail"}}));
    for (auto& entry : std::filesystem::directory_iterator(folder()))
        EXPECT_EQ(entry.path().string().find("unreadable"), std::string::npos) << entry.path();
}

TEST_F(StoreTest, AnotherUnreadableFileInTheSameSecondKeepsTheFirstCopy) {
    writeFile(store->url(), "first");
    // A callback that changes nothing is enough, since it is the failed parse that sets the old
    // bytes aside.
    store->update(store->url(), [](store::Map&) {});
    writeFile(store->url(), "second");

    auto updated = store->update(store->url(), [](store::Map&) {});

    // Both updates fall in the same second, so the second copy takes a "-2" suffix instead of
    // overwriting the first.
    EXPECT_EQ(updated.keptUnreadableAs, std::string("names.json") + keptAt + "-2");
    EXPECT_EQ(readFile(folder() / (std::string("names.json") + keptAt)), "first");
    EXPECT_EQ(readFile(folder() / (std::string("names.json") + keptAt + "-2")), "second");
}

TEST_F(StoreTest, AFileThatCannotBeReadIsLeftAloneAndNothingIsSaved) {
    // A folder where the names file should be: it exists, but has no bytes to read.
    std::filesystem::create_directories(folder() / "names.json");
    writeFile(folder() / "names.json/inside", "kept");

    auto updated = store->update(store->url(), [](store::Map& names) { names["A"] = "Work"; });

    // Malformed bytes can be copied and then replaced, but here there are no bytes to copy. The
    // update therefore fails, names no copy and leaves the folder as it stands.
    EXPECT_TRUE(updated.failure);
    EXPECT_FALSE(updated.keptUnreadableAs);
    EXPECT_EQ(readFile(folder() / "names.json/inside"), "kept");
}

}  // namespace
