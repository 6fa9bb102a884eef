/*
 * Checks the permission bits that save(), update() and lockDown() leave on disk. A test prepares
 * entries with looser modes, links or nothing at all, makes one store call and reads the modes
 * back through the fixture's mode(), which does not follow links. The store folder ends at 0700
 * and the files directly in it at 0600, while links, their targets and files a level deeper keep
 * what they had.
 */
#include "store_fixture.h"

namespace {

TEST_F(StoreTest, SaveLeavesFolderAndEveryEntryOwnerOnly) {
    writeFile(folder() / "status.txt", "trusted\n");
    writeFile(folder() / ".hidden", "");
    // Modes are set outright after the files are written, so the starting point does not depend on
    // the umask of the test run.
    std::filesystem::permissions(folder(), std::filesystem::perms(0755));
    std::filesystem::permissions(folder() / "status.txt", std::filesystem::perms(0644));
    std::filesystem::permissions(folder() / ".hidden", std::filesystem::perms(0666));

    store->save({{"uuid-1", "Mail"}}, store->url());

    EXPECT_EQ(mode(folder()), 0700u);
    for (auto* entry : {"names.json", "status.txt", ".hidden"})
        EXPECT_EQ(mode(folder() / entry), 0600u) << entry;
}

TEST_F(StoreTest, FirstUpdateCreatesEverythingPrivate) {
    store->update(store->url(), [](store::Map& names) { names["uuid-1"] = "Mail"; });
    EXPECT_EQ(mode(folder()), 0700u);
    for (auto& entry : std::filesystem::directory_iterator(folder()))
        EXPECT_EQ(mode(entry.path()), 0600u) << entry.path();
}

TEST_F(StoreTest, MissingParentsOfTheStoreFolderAreMadeWithTheDefaultMode) {
    // A default mode is 0777 less the umask, so the umask is pinned: 0777 without 0022 is 0755. It
    // belongs to the whole process and is put back for the tests that follow.
    auto old = ::umask(0022);
    store->update(store->url(), [](store::Map& names) { names["uuid-1"] = "Mail"; });
    ::umask(old);
    EXPECT_EQ(mode(home / "Library"), 0755u);
    EXPECT_EQ(mode(home / "Library/Application Support"), 0755u);
    EXPECT_EQ(mode(folder()), 0700u);
}

TEST_F(StoreTest, LockDownLeavesLinksAndTheirTargetsAlone) {
    auto target = home / "elsewhere.txt";
    writeFile(target, "not the store's");
    std::filesystem::permissions(target, std::filesystem::perms(0644));
    writeFile(folder() / "status.txt", "");
    // chmod follows links, so changing the mode through this entry would turn the target's 0644
    // into 0600.
    std::filesystem::create_symlink(target, folder() / "planted");

    store->lockDown();

    EXPECT_EQ(mode(target), 0644u);
    EXPECT_TRUE(std::filesystem::is_symlink(folder() / "planted"));
    EXPECT_EQ(mode(folder() / "status.txt"), 0600u) << "entries after the link are still done";
}

TEST_F(StoreTest, LockDownKeepsFoldersInTheStoreFolderSearchable) {
    writeFile(folder() / "backup/names.json", "{}");
    std::filesystem::permissions(folder() / "backup", std::filesystem::perms(0755));
    std::filesystem::permissions(folder() / "backup/names.json", std::filesystem::perms(0644));
    std::filesystem::create_directory_symlink(folder() / "backup", folder() / "linked");

    store->save({{"uuid-1", "Mail"}}, store->url());

    // A subfolder gets 0700 rather than 0600, because without the execute bit its owner could not
    // reach the files inside.
    EXPECT_EQ(mode(folder() / "backup"), 0700u);
    EXPECT_EQ(mode(folder() / "names.json"), 0600u);
    EXPECT_EQ(mode(folder() / "backup/names.json"), 0644u) << "only the folder's own entries";
    EXPECT_TRUE(std::filesystem::is_symlink(folder() / "linked"));
}

TEST_F(StoreTest, LockDownWithoutFolderDoesNothing) {
    store->lockDown();
    EXPECT_FALSE(std::filesystem::exists(folder()));
}

}  // namespace
