// Ownership of CoreFoundation references, for every adapter of the macOS host: no adapter calls
// CFRelease by hand.
#pragma once

#import <CoreFoundation/CoreFoundation.h>

#include <utility>

namespace mac {

// Owns one reference to a CoreFoundation object and releases it when it goes. Its pointers carry
// no nullability marks on purpose: the compiler's nullability warning does not follow tests for
// null, the analyser does. What a Create or
// Copy function returns is owned already (the Create/Copy rule) and is adopted; a reference got
// from a Get function is owned by its container and is retained before it is kept.
template <typename Ref>
class CFOwned {
public:
    CFOwned() = default;
    ~CFOwned() {
        if (ref_) CFRelease(ref_);
    }
    CFOwned(CFOwned&& other) noexcept : ref_(std::exchange(other.ref_, nullptr)) {}
    CFOwned& operator=(CFOwned&& other) noexcept {
        std::swap(ref_, other.ref_);
        return *this;
    }
    CFOwned(const CFOwned&) = delete;
    CFOwned& operator=(const CFOwned&) = delete;

    // A reference the caller owns (+1), from a Create or Copy function; null stays empty.
    static CFOwned adopt(CF_CONSUMED Ref ref) { return CFOwned(ref); }
    // A reference the caller does not own (Get rule): retained, so it outlives its container.
    static CFOwned retain(Ref ref) {
        if (ref) CFRetain(ref);
        return CFOwned(ref);
    }

    Ref get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    explicit CFOwned(Ref ref) : ref_(ref) {}

    Ref ref_ = nullptr;
};

// The reference as a `Ref` when it is an object of that type (`typeID`, such as
// CFStringGetTypeID()), else null: a value of the wrong type counts as absent.
template <typename Ref>
Ref checkedCast(CFTypeRef value, CFTypeID typeID) {
    if (!value || CFGetTypeID(value) != typeID) return nullptr;
    return static_cast<Ref>(value);
}

}  // namespace mac
