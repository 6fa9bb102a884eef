// The desktop model reading the window server's managed display spaces.

#include "fuzz_support.h"
#include "model/read_displays.h"

namespace {

// Full-screen spaces look their applications up by process id and by name.
const nlohmann::json runningApplications = nlohmann::json::array({
    {{"pid", 501}, {"bundleIdentifier", "com.apple.mail"}, {"localizedName", "Mail"}},
    {{"pid", 502}, {"localizedName", "Notes"}},
    {{"pid", 503}, {"bundleIdentifier", "com.apple.Safari"}},
});

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto answer = fuzz::jsonOf(fuzz::bytesOf(data, size));
    if (!answer) return 0;
    auto& host = fuzz::hostWith({{"managedDisplaySpaces", std::move(*answer)},
                                 {"runningApplications", runningApplications}});

    auto displays = fuzz::atBoundary("readDisplays", [&] { return model::readDisplays(host); });

    // Desktops count on across displays from 1; full-screen spaces have no number.
    std::int64_t desktops = 0;
    for (const auto& display : displays) {
        for (const auto& space : display.spaces) {
            fuzz::check(!space.key.empty(), "a space has an empty key");
            if (space.isDesktop) {
                ++desktops;
                fuzz::check(space.number == desktops, "desktops are not numbered 1, 2, 3…");
                fuzz::check(space.title == "Desktop " + std::to_string(desktops),
                            "a desktop's default title is not \"Desktop N\"");
            } else {
                fuzz::check(space.number == 0, "a full-screen space has a number");
            }
        }
    }
    if (desktops > 0) {
        auto first =
            fuzz::atBoundary("desktopNumbered", [&] { return model::desktopNumbered(host, 1); });
        fuzz::check(first && first->isDesktop && first->number == 1, "desktop 1 is not found");
    }
    return 0;
}
