#import "platform/mac/mac_resource_values.h"

#import <Foundation/Foundation.h>

#include "platform/mac/cf_values.h"
#import "platform/mac/foundation_conversions.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

class MacResourceValues : public platform::ResourceValues {
public:
    std::optional<bool> volumeIsReadOnly(const std::string& path) override {
        NSURL* url = fileURLOf(path);
        if (!url) return std::nullopt;
        id value = nil;
        if (![url getResourceValue:&value forKey:NSURLVolumeIsReadOnlyKey error:nil])
            return std::nullopt;
        // A boolean NSNumber; anything else reads as no answer.
        platform::Value readOnly = valueOf((__bridge CFTypeRef)value);
        if (!readOnly.boolean()) return std::nullopt;
        return *readOnly.boolean();
    }
};

}  // namespace

std::unique_ptr<platform::ResourceValues> makeResourceValues() {
    return std::make_unique<MacResourceValues>();
}

}  // namespace mac

NS_ASSUME_NONNULL_END
