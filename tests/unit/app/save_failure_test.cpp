// The editing options when a save fails at any of its steps: a save that did not take is
// reported, one that did is not.
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/entry.h"
#include "delegate_rig.h"
#include "store/store_format.h"

namespace {

using namespace delegate_rig;

// Each editing option runs through app::runProgram with one failure injected, at the first call,
// then the second, and so on, for several error codes. After each run the stored file must be
// wholly the old or wholly the new text, and the exit status and output must fit it. The store
// folder is rebuilt for each run, while one host serves them all.
class CommandLineSaveFaults : public DelegateTest {};

TEST_F(CommandLineSaveFaults, ASaveThatDidNotTakeSaysCouldNotSaveWithStatusOne) {
    struct Option {
        std::vector<std::string> arguments;
        std::string file;
        store::Map before;
        store::Map after;
    };
    // The first option joins its two words into "Deep Work" and must keep U1; the second takes the
    // colour away, so U1 leaves the map instead of being stored as grey.
    const Option options[] = {
        {{"--set-key", "U2", "Deep", "Work"},
         "names.json",
         {{"U1", "Mail"}},
         {{"U1", "Mail"}, {"U2", "Deep Work"}}},
        {{"--colour-key", "U1", "grey"}, "colours.json", {{"U1", "red"}}, {}},
    };
    const int errors[] = {EIO, ENOSPC, EACCES};
    auto host = sim::makeHost(this->options(threeDesktops()));

    for (auto& option : options) {
        std::vector<std::string> arguments{"korvel"};
        arguments.insert(arguments.end(), option.arguments.begin(), option.arguments.end());
        auto file = storeFolder() / option.file;
        // Expected texts come from the store's own formatter, so a file cut short matches neither
        // of them.
        const auto before = store::formatMap(option.before);
        const auto after = store::formatMap(option.after);
        int failedRuns = 0;
        for (int error : errors) {
            // There is no upper bound because the number of calls is not fixed here: once k is
            // past the last call a run makes, nothing is injected and the loop breaks. A run of
            // five calls would be tested with k from 1 to 5 and end at 6.
            for (int k = 1;; ++k) {
                fs::remove_all(home() / "Library");
                fs::create_directories(storeFolder());
                std::ofstream(file) << before;

                // Armed only after the folder and the old file are in place, so the setup's own
                // calls are neither counted nor failed.
                faults->failCall(k, error);
                std::ostringstream out;
                int status = app::runProgram(*host, arguments, out);
                bool injected = faults->injected();
                // Disarmed before the file is read back, so the checks cannot hit the fault
                // themselves.
                faults->disarm();
                if (!injected) break;

                SCOPED_TRACE(option.arguments[0] + ", " + std::strerror(error) + " at call " +
                             std::to_string(k));
                auto stored = readText(file);
                EXPECT_TRUE(stored == before || stored == after) << stored;
                // A fault may strike a call whose failure the save survives. Success is then
                // accepted only with the new text in place and no message.
                if (status == 0) {
                    EXPECT_EQ(out.str(), "");
                    EXPECT_EQ(stored, after);
                } else {
                    ++failedRuns;
                    EXPECT_EQ(status, 1);
                    EXPECT_TRUE(out.str().starts_with("could not save: ")) << out.str();
                    auto text = out.str();
                    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
                }
            }
        }
        // Keeps the test from passing emptily: at least one injected fault must have led to a
        // reported failure.
        EXPECT_GT(failedRuns, 0) << option.arguments[0];
    }
}

}  // namespace
