// SMAppServiceStatus, as Apple documents it, and the seam's login-item status.
#include "platform/mac/rules/login_item_status.h"

#include <gtest/gtest.h>

namespace {

using platform::LoginItemStatus;

// Feeds raw status numbers to loginItemStatusOf and checks the seam's value for each. The
// documented 0 to 3 each have their own counterpart; the numbers tried outside them, 4 and -1,
// fall back to notRegistered, so neither reads as enabled.
TEST(LoginItemStatus, EachDocumentedStatusAndOneTheSystemMightAdd) {
    const struct {
        const char* status;
        long value;
        LoginItemStatus seam;
    } statuses[] = {
        {"SMAppServiceStatusNotRegistered", 0, LoginItemStatus::notRegistered},
        {"SMAppServiceStatusEnabled", 1, LoginItemStatus::enabled},
        {"SMAppServiceStatusRequiresApproval", 2, LoginItemStatus::requiresApproval},
        {"SMAppServiceStatusNotFound", 3, LoginItemStatus::notFound},
        {"a status added later", 4, LoginItemStatus::notRegistered},
        {"a negative value", -1, LoginItemStatus::notRegistered},
    };
    for (const auto& s : statuses) EXPECT_EQ(mac::loginItemStatusOf(s.value), s.seam) << s.status;
}

}  // namespace
