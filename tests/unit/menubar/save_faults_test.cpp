// The menu's colour items and the rename dialog when a save fails at any of its steps: whatever
// the files end up holding, the running state holds the same.
#include <cerrno>
#include <cstring>
#include <functional>

#include "store/store_format.h"
#include "unit/menubar/delegate_fixture.h"

namespace {

using platform::MenuItem;
using test::json;

const store::Map namesBefore{{"d1", "Mail"}};
const store::Map coloursBefore{{"d1", "red"}};

class MenuSaveFaults : public test::MenuTest {
protected:
    // Nothing recorded: the host's record is rewritten, flushed to disk, at every event, which
    // makes a few hundred runs slow.
    void startUnrecorded(json machine) {
        auto options = this->options(std::move(machine));
        options.outDir.reset();
        made = std::make_unique<delegate_rig::Rig>(std::move(options));
        host = made->host.get();
        store = &made->store;
        delegate = &made->delegate;
    }

    // The store files as they were, and every mode as a save finds it first: the rest of the
    // folder stays, so every run makes the same calls.
    void resetFiles() {
        namespace fs = std::filesystem;
        fs::create_directories(storeFolder());
        std::ofstream(store->url()) << store::formatMap(namesBefore);
        std::ofstream(store->colourURL()) << store::formatMap(coloursBefore);
        fs::permissions(storeFolder(), fs::perms(0755));
        for (auto& entry : fs::directory_iterator(storeFolder()))
            fs::permissions(entry.path(), fs::perms(0644));
        delegate->refresh();
    }

    // Fails each call of `action` before its closing refresh in turn, with each error; after
    // every run each file holds its old map or `after`, and the delegate holds what they hold.
    void failEachCall(const std::function<void()>& action, const store::Map& namesAfter,
                      const store::Map& coloursAfter, const std::vector<int>& errors) {
        // The refresh that ends the action reads what the saves left; a read failing there
        // shows less, as any failed read does, and is not the save's to answer for.
        resetFiles();
        faults->disarm();
        delegate->refresh();
        auto refreshCalls = faults->calls().size();
        faults->disarm();
        action();
        auto saveCalls = static_cast<int>(faults->calls().size() - refreshCalls);

        for (int error : errors) {
            for (int k = 1; k <= saveCalls; ++k) {
                resetFiles();
                faults->failCall(k, error);
                action();
                EXPECT_TRUE(faults->injected());
                auto failed = faults->calls()[k - 1];
                faults->disarm();

                SCOPED_TRACE(std::string(std::strerror(error)) + " at call " + std::to_string(k) +
                             ": " + failed);
                auto names = namesFile();
                auto colours = coloursFile();
                EXPECT_TRUE(names == namesBefore || names == namesAfter);
                EXPECT_TRUE(colours == coloursBefore || colours == coloursAfter);
                EXPECT_EQ(delegate->desktops().names, names);
                EXPECT_EQ(delegate->desktops().colours, colours);
            }
        }
    }
};

TEST_F(MenuSaveFaults, AColourItemLeavesTheDelegateShowingTheFile) {
    startUnrecorded(test::world(test::oneDisplay()));
    MenuItem blue;
    blue.representedObject = std::vector<std::string>{"d1", "blue"};
    failEachCall([&] { delegate->statusMenu().setColour(blue); }, namesBefore, {{"d1", "blue"}},
                 {EIO, ENOSPC, EACCES});
}

TEST_F(MenuSaveFaults, ARenameLeavesTheDelegateShowingTheFiles) {
    auto machine = test::world(test::oneDisplay());
    // A saved answer for every run, with some to spare.
    auto answers = json::array();
    for (int i = 0; i < 500; ++i)
        answers.push_back({{"name", "Work"}, {"colour", "blue"}, {"button", "save"}});
    machine["answers"]["rename"] = answers;
    startUnrecorded(machine);
    MenuItem rename;
    rename.representedObject = std::string("d1");
    failEachCall([&] { delegate->statusMenu().renameFromMenu(rename); }, {{"d1", "Work"}},
                 {{"d1", "blue"}}, {EIO, ENOSPC, EACCES});
}

}  // namespace
