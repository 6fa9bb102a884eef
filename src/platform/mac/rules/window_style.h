#pragma once

#include <cstdint>

#include "platform/ui.h"

namespace mac {

// How AppKit makes and sets up a window for the seam's settings, in AppKit's own numbers
// (NSWindowStyleMask, NSBackingStoreType, NSWindowAnimationBehavior, NSWindowLevel,
// NSWindowCollectionBehavior), so that every property is set and none is left to the defaults of
// a kind of window. The adapter checks each number against Apple's symbol at compile time.
// Two settings are not followed: the backing store is always buffered and released-when-closed
// stays off (see the .cpp).
struct AppKitWindowStyle {
    // A titled panel (NSPanel) rather than a window.
    bool panel = false;
    std::uint64_t styleMask = 0;
    std::uint64_t backingStoreType = 0;
    bool defer = false;
    std::int64_t level = 0;
    std::uint64_t collectionBehavior = 0;
    std::int64_t animationBehavior = 0;
    bool clearBackground = false;
    bool opaque = false;
    bool hasShadow = false;
    bool ignoresMouseEvents = false;
    bool releasedWhenClosed = false;
    // A titled panel shows neither its title nor its title bar nor the close, minimise and zoom
    // buttons: its content fills it and its own buttons are the only way out.
    bool hidesTitleBar = false;
    // Set on every window, so that a panel, whose default is to hide, stays up while another
    // application is active.
    bool hidesOnDeactivate = false;

    friend bool operator==(const AppKitWindowStyle&, const AppKitWindowStyle&) = default;
};

AppKitWindowStyle appKitWindowStyleOf(const platform::WindowSettings& settings);

// AppKit's numbers, as Apple documents them.
namespace appkit {
inline constexpr std::uint64_t styleMaskBorderless = 0;
inline constexpr std::uint64_t styleMaskTitled = 1 << 0;
inline constexpr std::uint64_t styleMaskFullSizeContentView = 1 << 15;
inline constexpr std::uint64_t backingStoreBuffered = 2;
inline constexpr std::int64_t animationBehaviorDefault = 0;
inline constexpr std::int64_t animationBehaviorNone = 2;
}  // namespace appkit

}  // namespace mac
