// What the host tells of this process and of the system around it: the process and its
// (absent) bundle, the login item's status, and the volume a path lies on.
#include <unistd.h>

#include "host/host_fixture.h"
#include "support/files.h"

namespace conformance {

namespace {

using HostProcess = HostTest;

TEST_F(HostProcess, ABareExecutableHasItsFileAndProcessButNoBundle) {
    auto& info = host().processInfo();
    EXPECT_EQ(info.processIdentifier(), ::getpid());
    auto executable = info.executablePath();
    ASSERT_TRUE(executable.has_value());
    EXPECT_TRUE(host().files().fileExists(*executable)) << *executable;
    EXPECT_EQ(info.bundlePath(), std::nullopt);
    EXPECT_EQ(info.bundleIdentifier(), std::nullopt);
    EXPECT_TRUE(info.infoDictionaryValue("KorvelDiagnose").isNull());
}

TEST_F(HostProcess, TheSystemHasAVersion) {
    auto version = host().processInfo().operatingSystemVersion();
    EXPECT_GT(version.major, 0);
    EXPECT_GE(version.minor, 0);
    EXPECT_GE(version.patch, 0);
}

// Asking must not register anything, so the suite reads the status only: the same twice.
TEST_F(HostProcess, TheLoginItemHasAStatus) {
    auto status = host().loginItem().status();
    EXPECT_EQ(host().loginItem().status(), status);
    RecordProperty("loginItemStatus", static_cast<int>(status));
}

TEST_F(HostProcess, AWritableFolderIsNotOnAReadOnlyVolumeAndAMissingPathHasNoAnswer) {
    testsupport::TemporaryFolder folder("korvel-conformance");
    EXPECT_EQ(host().resourceValues().volumeIsReadOnly(folder.path().string()), false);
    EXPECT_EQ(host().resourceValues().volumeIsReadOnly((folder.path() / "absent").string()),
              std::nullopt);
}

}  // namespace

}  // namespace conformance
