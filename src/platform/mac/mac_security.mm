#import "platform/mac/mac_security.h"

#import <CoreFoundation/CoreFoundation.h>
#import <Foundation/Foundation.h>

#import "platform/mac/foundation_conversions.h"
#import "platform/mac/security_translocation.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

class MacSecurity : public platform::Security {
public:
    platform::OriginalPathLookup originalPathLookup() override {
        if (!canFindOriginalPaths()) return {};
        return [](const std::string& path) -> std::optional<std::string> {
            NSURL* url = fileURLOf(path);
            if (!url) return std::nullopt;
            NSURL* original = CFBridgingRelease(createOriginalPathForURL((__bridge CFURLRef)url));
            return pathOf(original);
        };
    }
};

}  // namespace

std::unique_ptr<platform::Security> makeSecurity() {
    return std::make_unique<MacSecurity>();
}

}  // namespace mac

NS_ASSUME_NONNULL_END
