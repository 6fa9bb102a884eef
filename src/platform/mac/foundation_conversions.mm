#import "platform/mac/foundation_conversions.h"

#include "platform/mac/cf_values.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

NSURL* _Nullable fileURLOf(const std::string& path) {
    NSString* text = [NSString stringWithUTF8String:path.c_str()];
    if (!text) return nil;
    return [NSURL fileURLWithPath:text];
}

std::optional<std::string> pathOf(NSURL* _Nullable url) {
    return stringOf((__bridge CFStringRef)url.path);
}

std::string reasonOf(NSError* _Nullable error) {
    // A failing call sets its error; should one not, the failure still reads as one.
    return stringOf((__bridge CFStringRef)error.localizedDescription).value_or("unknown error");
}

}  // namespace mac

NS_ASSUME_NONNULL_END
