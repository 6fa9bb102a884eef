/*
 * Checks what the store writes to disk and reads back, by saving or updating a map and then
 * comparing it with load() or with the file's raw bytes. The fixture gives each test its own empty
 * home, so a test that needs an earlier file writes it first. save() hands back a value only on
 * failure, which is why success is tested with EXPECT_FALSE, while update() returns its failure
 * beside the name of a kept copy.
 */
#include <nlohmann/json.hpp>

#include "store_fixture.h"

namespace {

TEST_F(StoreTest, FilesLiveInThePrivateFolderUnderApplicationSupport) {
    EXPECT_EQ(store->url(), (folder() / "names.json").string());
    EXPECT_EQ(store->colourURL(), (folder() / "colours.json").string());
}

TEST_F(StoreTest, AnythingButAnObjectOfStringsLoadsAsEmpty) {
    EXPECT_TRUE(store->load(store->url()).empty()) << "no folder, no file";
    // Valid JSON of the wrong shape, cut-off JSON and an empty file all give an empty map. One bad
    // value voids the whole object: with "uuid-2" set to 3, the good "uuid-1" entry is not loaded
    // either.
    const char* contents[] = {
        R"(["a", "b"])",
        R"("Mail")",
        R"({"a": "b",)",
        "",
        "null",
        R"({"uuid-1": "Mail", "uuid-2": 3})",
        R"({"uuid-1": "Mail", "uuid-2": null})",
        R"({"uuid-1": {"name": "Mail"}})",
    };
    for (auto* bytes : contents) {
        writeFile(store->url(), bytes);
        EXPECT_TRUE(store->load(store->url()).empty()) << bytes;
    }
}

TEST_F(StoreTest, SaveWritesSortedPrettyPrintedObjectThatLoadsBack) {
    // The keys are listed out of order and one value is empty, so the checks below also cover
    // sorting and an empty name surviving the round trip.
    store::Map names{{"uuid-b", "Mail"}, {"app:com.example.editor", "Code"}, {"uuid-a", ""}};
    EXPECT_FALSE(store->save(names, store->url()));

    auto text = readFile(store->url());
    auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json, nlohmann::json(names));
    // One member per line, in key order.
    auto app = text.find("app:com.example.editor"), a = text.find("uuid-a"),
         b = text.find("uuid-b");
    EXPECT_LT(app, a);
    EXPECT_LT(a, b);
    EXPECT_NE(text.substr(app, a - app).find('\n'), std::string::npos);
    EXPECT_NE(text.substr(a, b - a).find('\n'), std::string::npos);
    EXPECT_EQ(store->load(store->url()), names);
}

TEST_F(StoreTest, EmptyMapIsSavedAsEmptyObject) {
    writeFile(store->url(), R"({"uuid-1": "Mail"})");
    store->save({}, store->url());
    auto json = nlohmann::json::parse(readFile(store->url()));
    EXPECT_TRUE(json.is_object());
    EXPECT_TRUE(json.empty());
}

TEST_F(StoreTest, NamesOutsideAsciiRoundTripAsUtf8) {
    store::Map names{{"uuid-1", "Café ☕ 日本語 😀"}, {"ключ", "Ünïcödé"}};
    store->save(names, store->url());
    EXPECT_EQ(store->load(store->url()), names);
    EXPECT_NE(readFile(store->url()).find("日本語"), std::string::npos) << "UTF-8, not escapes";
}

TEST_F(StoreTest, MalformedFileIsReplacedByTheNextSave) {
    writeFile(store->url(), R"({"uuid-1": "Mail", "uuid-2": 3})");
    store->save({{"uuid-3", "Work"}}, store->url());
    EXPECT_EQ(store->load(store->url()), (store::Map{{"uuid-3", "Work"}}));
}

TEST_F(StoreTest, SavingColoursCreatesTheNamesFolder) {
    store->save({{"uuid-1", "blue"}}, store->colourURL());
    EXPECT_TRUE(std::filesystem::is_directory(folder()));
    EXPECT_EQ(store->load(store->colourURL()), (store::Map{{"uuid-1", "blue"}}));
    EXPECT_FALSE(std::filesystem::exists(store->url()));
}

TEST_F(StoreTest, SaveElsewhereStillCreatesTheStoreFolder) {
    auto elsewhere = home / "missing/elsewhere.json";
    // The store folder is made whatever the URL, but the URL's own parent is not: home/missing
    // does not exist, so this save fails and the store folder still appears.
    EXPECT_TRUE(store->save({{"k", "v"}}, elsewhere.string())) << "its own folder is not made";
    EXPECT_TRUE(std::filesystem::is_directory(folder()));
}

TEST_F(StoreTest, FailedWriteIsReportedWithTheSystemsReason) {
    // A file where the folder should be: neither the folder nor the store file can be made.
    writeFile(folder(), "in the way");
    for (auto* url : {&store->url(), &store->colourURL()}) {
        auto failure = store->save({{"uuid-1", "Mail"}}, *url);
        // An assertion that stops the test, because the next line dereferences the failure.
        ASSERT_TRUE(failure) << *url;
        EXPECT_FALSE(failure->reason.empty());
    }
    EXPECT_EQ(readFile(folder()), "in the way");
}

TEST_F(StoreTest, UpdateChangesOneEntryAndKeepsTheRest) {
    store->save({{"uuid-1", "Mail"}, {"uuid-2", "Work"}}, store->url());
    auto updated = store->update(store->url(), [](store::Map& names) {
        names.erase("uuid-1");
        names["uuid-3"] = "Deep Work";
    });
    EXPECT_FALSE(updated.failure);
    EXPECT_FALSE(updated.keptUnreadableAs);
    EXPECT_EQ(store->load(store->url()), (store::Map{{"uuid-2", "Work"}, {"uuid-3", "Deep Work"}}));
}

TEST_F(StoreTest, UpdateReportsAFailedSave) {
    writeFile(folder(), "in the way");
    bool changed = false;
    auto updated = store->update(store->url(), [&](store::Map&) { changed = true; });
    // The callback still runs, since the failure comes from the save that follows it. A caller
    // cannot take a call of its callback as proof that the change was stored.
    EXPECT_TRUE(changed);
    EXPECT_TRUE(updated.failure);
}

}  // namespace
