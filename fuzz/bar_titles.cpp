// The slim spaces bar's texts, read from the WindowManager's accessibility tree.

#include "labels/bar_titles.h"

#include "fuzz_support.h"

// Serves the input as the accessibility tree of a simulated WindowManager process. The property
// checked is that spacesBarTitles neither throws nor is grossly slow; the titles it returns are
// not compared with anything. Input that is not JSON is passed over.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto tree = fuzz::jsonOf(fuzz::bytesOf(data, size));
    if (!tree) return 0;
    fuzz::removeSlowAnswers(*tree);
    auto& host = fuzz::hostWith({{"accessibilityTrusted", true},
                                 {"runningApplications",
                                  {{{"pid", 400},
                                    {"bundleIdentifier", "com.apple.WindowManager"},
                                    {"accessibility", std::move(*tree)}}}}});

    fuzz::atBoundary("spacesBarTitles", [&] { return labels::spacesBarTitles(host); });
    return 0;
}
