#import "platform/mac/mac_defaults.h"

#import <CoreFoundation/CoreFoundation.h>
#import <Foundation/Foundation.h>

#include "platform/mac/cf_values.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

class MacUserDefaults : public platform::UserDefaults {
public:
    std::optional<platform::Value> object(const std::string& key) override {
        NSString* name = [NSString stringWithUTF8String:key.c_str()];
        if (!name) return std::nullopt;
        id stored = [NSUserDefaults.standardUserDefaults objectForKey:name];
        if (!stored) return std::nullopt;
        return valueOf((__bridge CFTypeRef)stored);
    }

    // Null removes the key. What a property list cannot hold (accessibility values and
    // elements) is not stored: the defaults would refuse it.
    void set(const std::string& key, const platform::Value& value) override {
        NSString* name = [NSString stringWithUTF8String:key.c_str()];
        if (!name) return;
        if (value.isNull()) {
            [NSUserDefaults.standardUserDefaults removeObjectForKey:name];
            return;
        }
        CFOwned<CFTypeRef> object = cfValueOf(value);
        if (!object || !CFPropertyListIsValid(object.get(), kCFPropertyListBinaryFormat_v1_0))
            return;
        [NSUserDefaults.standardUserDefaults setObject:(__bridge id)object.get() forKey:name];
    }

    std::optional<platform::Value::Dictionary> persistentDomain(const std::string& name) override {
        NSString* domainName = [NSString stringWithUTF8String:name.c_str()];
        if (!domainName) return std::nullopt;
        NSDictionary* domain =
            [NSUserDefaults.standardUserDefaults persistentDomainForName:domainName];
        if (!domain) return std::nullopt;
        platform::Value contents = valueOf((__bridge CFTypeRef)domain);
        return contents.dictionary() ? *contents.dictionary() : platform::Value::Dictionary{};
    }
};

}  // namespace

std::unique_ptr<platform::UserDefaults> makeUserDefaults() {
    return std::make_unique<MacUserDefaults>();
}

}  // namespace mac

NS_ASSUME_NONNULL_END
