#include "platform/mac/cf_values.h"

#import <Foundation/Foundation.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/mac/rules/ax_value_kind.h"
#include "platform/mac/rules/number_kind.h"

namespace mac {

using platform::Value;

AXUIElementRef axUIElementOf(const platform::AXElementRef& element) {
    auto made = dynamic_cast<const MacAXElement*>(element.get());
    return made ? made->get() : nullptr;
}

std::optional<std::string> stringOf(CFStringRef string) {
    if (!string) return std::nullopt;
    CFIndex size =
        CFStringGetMaximumSizeForEncoding(CFStringGetLength(string), kCFStringEncodingUTF8) + 1;
    // A string too long to measure gives a size below one.
    if (size < 1) return std::nullopt;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    if (!CFStringGetCString(string, buffer.data(), size, kCFStringEncodingUTF8))
        return std::nullopt;
    return std::string(buffer.data());
}

namespace {

Value numberValue(CFNumberRef number) {
    if (numberKindOf(CFNumberGetType(number)) == NumberKind::integer) {
        std::int64_t integer = 0;
        if (CFNumberGetValue(number, kCFNumberSInt64Type, &integer)) return Value(integer);
        // Beyond the signed 64-bit range the number can only be read as a real.
    }
    double real = 0;
    // False only when the real is an approximation, which is still the nearest reading.
    CFNumberGetValue(number, kCFNumberDoubleType, &real);
    return Value(real);
}

Value accessibilityValue(AXValueRef value) {
    switch (axValueKindOf(AXValueGetType(value))) {
        case AXValueKind::point: {
            CGPoint point;
            if (AXValueGetValue(value, kAXValueTypeCGPoint, &point))
                return Value(platform::AXPointValue{{point.x, point.y}});
            break;
        }
        case AXValueKind::size: {
            CGSize size;
            if (AXValueGetValue(value, kAXValueTypeCGSize, &size))
                return Value(platform::AXSizeValue{{size.width, size.height}});
            break;
        }
        case AXValueKind::none:
            break;
    }
    return Value();
}

Value arrayValue(CFArrayRef array) {
    CFIndex count = CFArrayGetCount(array);
    Value::Array items;
    items.reserve(static_cast<std::size_t>(count));
    for (CFIndex i = 0; i < count; ++i) items.push_back(valueOf(CFArrayGetValueAtIndex(array, i)));
    return Value(std::move(items));
}

void addMember(const void* key, const void* member, void* dictionary) {
    auto name = stringOf(checkedCast<CFStringRef>(key, CFStringGetTypeID()));
    if (!name) return;
    static_cast<Value::Dictionary*>(dictionary)->emplace(std::move(*name), valueOf(member));
}

Value dictionaryValue(CFDictionaryRef dictionary) {
    Value::Dictionary members;
    CFDictionaryApplyFunction(dictionary, addMember, &members);
    return Value(std::move(members));
}

Value elementValue(AXUIElementRef element) {
    // Get rule: the element is retained, so it outlives the answer that held it.
    return Value(platform::AXElementRef(
        std::make_shared<MacAXElement>(CFOwned<AXUIElementRef>::retain(element))));
}

}  // namespace

Value valueOf(CFTypeRef value) {
    if (!value) return Value();
    CFTypeID type = CFGetTypeID(value);
    if (type == CFBooleanGetTypeID())
        return Value(CFBooleanGetValue(static_cast<CFBooleanRef>(value)) != 0);
    if (type == CFNumberGetTypeID()) return numberValue(static_cast<CFNumberRef>(value));
    if (type == CFStringGetTypeID()) {
        auto string = stringOf(static_cast<CFStringRef>(value));
        return string ? Value(std::move(*string)) : Value();
    }
    if (type == CFArrayGetTypeID()) return arrayValue(static_cast<CFArrayRef>(value));
    if (type == CFDictionaryGetTypeID())
        return dictionaryValue(static_cast<CFDictionaryRef>(value));
    if (type == AXValueGetTypeID()) return accessibilityValue(static_cast<AXValueRef>(value));
    if (type == AXUIElementGetTypeID()) return elementValue(static_cast<AXUIElementRef>(value));
    return Value();
}

namespace {

id objectOf(const Value& value);

// Numbers are made with the types the seam's numbers read back as (see number_kind.h).
id integerObject(std::int64_t integer) {
    auto type = static_cast<CFNumberType>(cfNumberTypeFor(NumberKind::integer));
    return CFBridgingRelease(CFNumberCreate(nullptr, type, &integer));
}

id realObject(double real) {
    auto type = static_cast<CFNumberType>(cfNumberTypeFor(NumberKind::real));
    return CFBridgingRelease(CFNumberCreate(nullptr, type, &real));
}

NSArray* arrayObject(const Value::Array& array) {
    std::vector<id> objects;
    objects.reserve(array.size());
    for (const auto& item : array)
        if (id object = objectOf(item)) objects.push_back(object);
    return [NSArray arrayWithObjects:objects.data() count:objects.size()];
}

NSDictionary* dictionaryObject(const Value::Dictionary& dictionary) {
    std::vector<NSString*> keys;
    std::vector<id> objects;
    for (const auto& [key, member] : dictionary) {
        NSString* name = [NSString stringWithUTF8String:key.c_str()];
        id object = objectOf(member);
        if (!name || !object) continue;
        keys.push_back(name);
        objects.push_back(object);
    }
    return [NSDictionary dictionaryWithObjects:objects.data()
                                       forKeys:keys.data()
                                         count:keys.size()];
}

id objectOf(const Value& value) {
    // NSNumber's booleans are CFBooleans.
    if (auto boolean = value.boolean()) return *boolean ? @YES : @NO;
    if (value.isInteger()) return integerObject(*value.integer());
    if (value.isReal()) return realObject(*value.number());
    if (auto string = value.string()) return [NSString stringWithUTF8String:string->c_str()];
    if (auto array = value.array()) return arrayObject(*array);
    if (auto dictionary = value.dictionary()) return dictionaryObject(*dictionary);
    if (auto point = value.axPoint()) {
        CGPoint packed{point->point.x, point->point.y};
        return CFBridgingRelease(AXValueCreate(kAXValueTypeCGPoint, &packed));
    }
    if (auto size = value.axSize()) {
        CGSize packed{size->size.width, size->size.height};
        return CFBridgingRelease(AXValueCreate(kAXValueTypeCGSize, &packed));
    }
    if (auto element = value.element()) return (__bridge id)axUIElementOf(*element);
    return nil;
}

}  // namespace

CFOwned<CFTypeRef> cfValueOf(const Value& value) {
    return CFOwned<CFTypeRef>::adopt(CFBridgingRetain(objectOf(value)));
}

CFOwned<CFArrayRef> cfArrayOf(const Value::Array& array) {
    return CFOwned<CFArrayRef>::adopt(
        static_cast<CFArrayRef>(CFBridgingRetain(arrayObject(array))));
}

}  // namespace mac
