// The one place where the platform's CoreFoundation values become the seam's dynamic values and
// back, for every adapter of the macOS host.
#pragma once

#import <ApplicationServices/ApplicationServices.h>

#include <atomic>
#include <optional>
#include <string>

#include "platform/mac/cf_owned.h"
#include "platform/value.h"

namespace mac {

// An accessibility element as the seam carries it. It keeps its own reference, so an element
// read on the background queue stays valid after the answer that held it is gone, and comes
// back to the accessibility service through any number of values.
class MacAXElement final : public platform::AXElement {
public:
    explicit MacAXElement(CFOwned<AXUIElementRef> element) : element_(std::move(element)) {}
    AXUIElementRef get() const { return element_.get(); }

    // How long a request to this element object waits for its application, which the platform
    // does not tell: 0 while it waits as long as the process's global timeout (about 6 s).
    float messagingTimeout() const { return timeout_.load(); }
    void setMessagingTimeout(float seconds) const {
        timeout_.store(seconds);
        AXUIElementSetMessagingTimeout(element_.get(), seconds);
    }

private:
    CFOwned<AXUIElementRef> element_;
    mutable std::atomic<float> timeout_{0};
};

// The element's reference when this host made it; null for any other element.
AXUIElementRef axUIElementOf(const platform::AXElementRef& element);

// The value a CoreFoundation object stands for; the object is only borrowed. Integers and reals
// stay apart (a CFBoolean is a boolean, not a number); dictionaries keep their string keys only;
// accessibility values give their point or size; a type the seam has no value for (a date, a
// rectangle, a range) and null give the null value.
platform::Value valueOf(CFTypeRef value);

// A CoreFoundation string as UTF-8; absent for null or a string that does not convert.
std::optional<std::string> stringOf(CFStringRef string);

// The CoreFoundation object a value stands for (Create rule: the caller owns it). Null for the
// null value and for an element this host did not make; arrays and dictionaries leave such
// members out, as a property list has no null.
CFOwned<CFTypeRef> cfValueOf(const platform::Value& value);
CFOwned<CFArrayRef> cfArrayOf(const platform::Value::Array& array);

}  // namespace mac
