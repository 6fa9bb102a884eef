#import "platform/mac/mac_login_item.h"

#import <ServiceManagement/ServiceManagement.h>

#import "platform/mac/foundation_conversions.h"
#include "platform/mac/rules/login_item_status.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

// Nothing on success, else the system's description of the failure.
std::optional<std::string> outcome(BOOL succeeded, NSError* _Nullable error) {
    if (succeeded) return std::nullopt;
    return reasonOf(error);
}

class MacLoginItem : public platform::LoginItem {
public:
    platform::LoginItemStatus status() override {
        return loginItemStatusOf(SMAppService.mainAppService.status);
    }

    std::optional<std::string> registerItem() override {
        NSError* error = nil;
        BOOL registered = [SMAppService.mainAppService registerAndReturnError:&error];
        return outcome(registered, error);
    }

    std::optional<std::string> unregisterItem() override {
        NSError* error = nil;
        BOOL unregistered = [SMAppService.mainAppService unregisterAndReturnError:&error];
        return outcome(unregistered, error);
    }
};

}  // namespace

std::unique_ptr<platform::LoginItem> makeLoginItem() {
    return std::make_unique<MacLoginItem>();
}

}  // namespace mac

NS_ASSUME_NONNULL_END
