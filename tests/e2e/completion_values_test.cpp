// The completion scripts read desktop numbers and space keys out of --json with one awk program,
// so that no JSON tool is needed where they run. Here it reads what the program prints for keys
// and names that JSON has to escape, in Debian's awk (mawk) and in the one macOS has (the "one
// true awk", Debian's original-awk).
#include <gtest/gtest.h>

#include "app/completions/completion_offers.h"
#include "korvel_run.h"

namespace {

using nlohmann::json;

TEST(CompletionValues, AwkReadsNumbersAndKeysOutOfJsonWhateverTheNamesHold) {
    e2e::KorvelRun korvel;
    korvel.setWorld({
        {"managedDisplaySpaces",
         {{{"Display Identifier", "Main"},
           {"Spaces",
            {{{"uuid", "U1"}},
             {{"uuid", "quote\"back\\slash"}},
             {{"uuid", "tab\there"}},
             {{"uuid", "\u00fcn\u00efcode"}},
             {{"uuid", "F1"},
              {"type", 4},
              {"pid", 700},
              {"TileLayoutManager", {{"TileSpaces", {{{"appName", "Editor"}}}}}}}}}}}},
        {"runningApplications", {{{"pid", 700}, {"bundleIdentifier", "com.example.editor"}}}},
    });
    e2e::writeFile(
        korvel.namesFile(),
        json{{"U1", "Mail \"key\": \"x\", \\ end"}, {"\u00fcn\u00efcode", "line\nbreak"}}.dump());
    auto listing = korvel.run({"--json"});
    ASSERT_EQ(listing.exitStatus, 0);
    e2e::writeFile(korvel.home() / "listing.json", listing.output);
    e2e::writeFile(korvel.home() / "values.awk", std::string(app::jsonValuesProgram));

    // A label keeps escapes it cannot print (\n), but no line can pass for a member it is not.
    const std::pair<const char*, const char*> cases[] = {
        {"numbers",
         "1\tMail \"key\": \"x\", \\ end\n"
         "2\tDesktop 2\n"
         "3\tDesktop 3\n"
         "4\tline\\nbreak\n"},
        {"keys",
         "U1\tMail \"key\": \"x\", \\ end\n"
         "quote\"back\\slash\tDesktop 2\n"
         "\u00fcn\u00efcode\tline\\nbreak\n"
         "app:com.example.editor\tFull screen (Editor)\n"},
    };
    for (auto awk : {"/usr/bin/mawk", "/usr/bin/original-awk"})
        for (auto& [want, expected] : cases) {
            auto values = e2e::runProcess(
                awk,
                {"-v", std::string("want=") + want, "-f", (korvel.home() / "values.awk").string(),
                 (korvel.home() / "listing.json").string()},
                korvel.environment());
            EXPECT_EQ(values.exitStatus, 0) << awk << ": " << values.errors;
            EXPECT_EQ(values.output, expected) << awk << ", " << want;
        }
}

}  // namespace
