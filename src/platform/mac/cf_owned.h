// Ownership of CoreFoundation references, for every adapter of the macOS host: no adapter calls
// CFRelease by hand.
#pragma once

#import <CoreFoundation/CoreFoundation.h>

#include <utility>

namespace mac {

// The two points where a reference passes into a CFOwned and out of it, as clang's static
// analyser is to see them. The analyser checks one file at a time and follows every call whose
// body it can see, setting the callee's annotations aside; followed into the owner, a reference
// lands in a member and is lost to it, so mistakes made through the owner went unseen. These two
// are defined in cf_owned.mm, out of its sight from any other file, so it goes by their
// declarations: a Get result or a borrowed reference adopted, a Create result retained, or a
// release of what an owner lends shows up as the mistake it is. Each returns what it is given.
namespace cf_transfer {
// The caller's +1 reference, taken by the owner.
CFTypeRef taken(CF_CONSUMED CFTypeRef ref) CF_RETURNS_RETAINED;
// The owner's reference, lent: the caller does not own it.
CFTypeRef lent(CFTypeRef ref) CF_RETURNS_NOT_RETAINED;
}  // namespace cf_transfer

// Owns one reference to a CoreFoundation object and releases it when it goes. Its pointers carry
// no nullability marks on purpose: the compiler's nullability warning does not follow tests for
// null, the analyser does. What a Create or Copy function returns is owned already (the
// Create/Copy rule) and is adopted; a reference got from a Get function is owned by its container
// and is retained before it is kept.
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
    static CFOwned adopt(CF_CONSUMED Ref ref) {
        return CFOwned(ref ? typed(cf_transfer::taken(ref)) : nullptr);
    }
    // A reference the caller does not own (Get rule): retained, so it outlives its container.
    static CFOwned retain(Ref ref) {
        if (ref) CFRetain(ref);
        return adopt(ref);
    }

    // Valid while this owner holds it; never to be released.
    Ref get() const { return ref_ ? typed(cf_transfer::lent(ref_)) : nullptr; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    explicit CFOwned(Ref ref) : ref_(ref) {}

    // Some CoreFoundation reference types point to non-const objects.
    static Ref typed(CFTypeRef ref) { return static_cast<Ref>(const_cast<void*>(ref)); }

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
