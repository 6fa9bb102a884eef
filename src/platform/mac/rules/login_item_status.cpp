/*
 * Translates the system's login-item status number into the seam's status with one switch that
 * keeps no state.
 */
#include "platform/mac/rules/login_item_status.h"

namespace mac {

namespace {

// SMAppServiceStatus, as ServiceManagement numbers them.
constexpr long notRegistered = 0;
constexpr long enabled = 1;
constexpr long requiresApproval = 2;
constexpr long notFound = 3;

}  // namespace

platform::LoginItemStatus loginItemStatusOf(long smAppServiceStatus) {
    switch (smAppServiceStatus) {
        case enabled:
            return platform::LoginItemStatus::enabled;
        case requiresApproval:
            return platform::LoginItemStatus::requiresApproval;
        case notFound:
            return platform::LoginItemStatus::notFound;
        case notRegistered:
        // Unlisted numbers, negative ones included, share this result, so 7 reads as not
        // registered and never as enabled.
        default:
            return platform::LoginItemStatus::notRegistered;
    }
}

}  // namespace mac
