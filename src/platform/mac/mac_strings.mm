#import "platform/mac/mac_strings.h"

#include <vector>

NS_ASSUME_NONNULL_BEGIN

namespace mac {

std::string utf8Of(NSString* _Nullable text) {
    if (!text) return {};
    auto string = (__bridge CFStringRef)text;
    CFIndex size =
        CFStringGetMaximumSizeForEncoding(CFStringGetLength(string), kCFStringEncodingUTF8) + 1;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    if (!CFStringGetCString(string, buffer.data(), size, kCFStringEncodingUTF8)) return {};
    return std::string(buffer.data());
}

NSString* _Nullable nsStringOf(const std::string& text) {
    return [NSString stringWithUTF8String:text.c_str()];
}

}  // namespace mac

NS_ASSUME_NONNULL_END
