// A bare executable reports no bundle, as the seam's process information promises, though
// NSBundle gives it the folder it lies in as its main bundle.
#include "platform/mac/rules/bundle_location.h"

#include <gtest/gtest.h>

namespace {

TEST(BundleLocation, ABareExecutableHasNoneABundleKeepsItsPath) {
    const struct {
        const char* bundlePath;
        std::optional<std::string> executablePath;
        std::optional<std::string> location;
    } cases[] = {
        {"/Applications/Quorvane Lisket.app",
         "/Applications/Quorvane Lisket.app/Contents/MacOS/Quorvane Lisket",
         "/Applications/Quorvane Lisket.app"},
        {"/opt/homebrew/bin", "/opt/homebrew/bin/korvel", std::nullopt},
        {"/opt/homebrew/bin/", "/opt/homebrew/bin/korvel", std::nullopt},
        {"/", "/korvel", std::nullopt},
        // A folder's name does not make it a bundle.
        {"/tmp/Odd.app", "/tmp/Odd.app/korvel", std::nullopt},
        // A folder whose name only begins with the bundle's is another folder.
        {"/tmp/build", "/tmp/build-mac/korvel", "/tmp/build"},
        {"/Applications/Quorvane Lisket.app", std::nullopt, "/Applications/Quorvane Lisket.app"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mac::bundleLocation(c.bundlePath, c.executablePath), c.location) << c.bundlePath;
}

}  // namespace
