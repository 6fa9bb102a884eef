#import "platform/mac/mac_process_info.h"

#import <Foundation/Foundation.h>

#include "platform/mac/cf_values.h"
#include "platform/mac/rules/bundle_location.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

std::optional<std::string> textOf(NSString* _Nullable text) {
    return stringOf((__bridge CFStringRef)text);
}

class MacProcessInfo : public platform::ProcessInfo {
public:
    platform::OperatingSystemVersion operatingSystemVersion() override {
        NSOperatingSystemVersion version = NSProcessInfo.processInfo.operatingSystemVersion;
        return {version.majorVersion, version.minorVersion, version.patchVersion};
    }

    std::int32_t processIdentifier() override {
        return NSProcessInfo.processInfo.processIdentifier;
    }

    std::optional<std::string> executablePath() override {
        return textOf(NSBundle.mainBundle.executablePath);
    }

    // A bare executable has a main bundle too, the folder it lies in, which is no bundle of
    // the program's.
    std::optional<std::string> bundlePath() override {
        NSBundle* bundle = NSBundle.mainBundle;
        auto path = textOf(bundle.bundlePath);
        if (!path) return std::nullopt;
        return bundleLocation(*path, textOf(bundle.executablePath));
    }

    std::optional<std::string> bundleIdentifier() override {
        return textOf(NSBundle.mainBundle.bundleIdentifier);
    }

    platform::Value infoDictionaryValue(const std::string& key) override {
        NSString* name = [NSString stringWithUTF8String:key.c_str()];
        if (!name) return {};
        return valueOf((__bridge CFTypeRef)[NSBundle.mainBundle objectForInfoDictionaryKey:name]);
    }
};

}  // namespace

std::unique_ptr<platform::ProcessInfo> makeProcessInfo() {
    return std::make_unique<MacProcessInfo>();
}

}  // namespace mac

NS_ASSUME_NONNULL_END
