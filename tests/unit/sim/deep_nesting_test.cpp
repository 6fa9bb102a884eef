// Files nested past the readers' limit read as unreadable as a whole; up to it they read.
#include <gtest/gtest.h>

#include "platform/linux/value_json.h"
#include "platform/sim/sim_host.h"
#include "temp_folder.h"

using nlohmann::json;
using platform::Value;

namespace {

// `levels` objects inside each other, as text: the readers meet them in files.
std::string nestedObjects(std::size_t levels) {
    std::string text;
    for (std::size_t i = 0; i < levels; ++i) text += R"({"a":)";
    text += "1";
    text.append(levels, '}');
    return text;
}

struct DepthCase {
    std::size_t levels;  // below the document's own object
    bool readable;
};

// The document's object is the first level.
constexpr DepthCase depthCases[] = {
    {linuxhost::maxNestingDepth - 1, true},
    {linuxhost::maxNestingDepth, false},
    {10000, false},  // once enough to overflow the stack
};

const char* displays = R"("displays": [{"id": 5, "bounds": [0, 0, 100, 50]}])";

}  // namespace

TEST(DeepNesting, ADefaultsDomainTooDeepIsNoDomain) {
    for (const auto& c : depthCases) {
        SCOPED_TRACE(c.levels);
        TempFolder folder;
        sim::HostOptions options;
        options.world = json::object();
        options.home = folder.path();
        auto host = sim::makeHost(options);
        folder.write("Library/Preferences/local.korvel.json",
                     R"({"n": 2, "deep": )" + nestedObjects(c.levels) + "}");
        folder.write("Library/Preferences/korvel.json",
                     R"({"n": 2, "deep": )" + nestedObjects(c.levels) + "}");

        auto& defaults = host->defaults();
        EXPECT_EQ(defaults.persistentDomain("local.korvel").has_value(), c.readable);
        EXPECT_EQ(defaults.object("n"), c.readable ? std::optional(Value(2)) : std::nullopt);
    }
}

TEST(DeepNesting, AWorldTooDeepIsTheEmptyWorldFromFileOrCode) {
    for (const auto& c : depthCases) {
        SCOPED_TRACE(c.levels);
        const std::string text =
            std::string("{") + displays + R"(, "windows": )" + nestedObjects(c.levels) + "}";
        const platform::DisplayID expected = c.readable ? 5 : 1;

        TempFolder folder;
        folder.write("world.json", text);
        sim::HostOptions options;
        options.worldPath = folder / "world.json";
        options.home = folder.path();
        auto fromFile = sim::makeHost(options);
        EXPECT_EQ(fromFile->windowServer().mainDisplayID(), expected);

        options.worldPath.reset();
        options.world = json::object();
        auto inCode = sim::makeHost(options);
        inCode->replaceWorld(json::parse(text));
        EXPECT_EQ(inCode->windowServer().mainDisplayID(), expected);
    }
}
