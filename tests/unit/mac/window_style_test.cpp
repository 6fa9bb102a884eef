// Every window setting reaches AppKit as Apple numbers it: overlays borderless and buffered with
// no animation, the rename panel titled with full-size content and, though a panel, not hidden
// while another application is active, and every window buffered.
#include "platform/mac/rules/window_style.h"

#include <gtest/gtest.h>

namespace {

// Apple's documented values (macos-api.md §3.11-3.15; the titled and full-size content masks
// from Apple's NSWindow.StyleMask pages).
constexpr std::uint64_t NSWindowStyleMaskBorderless = 0;
// The style masks are single bits, joined with |: titled with full-size content is 1 + 32768 =
// 32769. Borderless is 0, the absence of any bit.
constexpr std::uint64_t NSWindowStyleMaskTitled = 1 << 0;
constexpr std::uint64_t NSWindowStyleMaskFullSizeContentView = 1 << 15;
// The backing store and animation values are plain numbers, not bits, so they are compared whole
// and never joined with |.
constexpr std::uint64_t NSBackingStoreBuffered = 2;
constexpr std::int64_t NSWindowAnimationBehaviorDefault = 0;
constexpr std::int64_t NSWindowAnimationBehaviorNone = 2;
// These four are bits of the collection behaviour, named without Apple's prefix. The seam's
// settings take the same bits, so the tests use them on both sides.
constexpr std::uint64_t canJoinAllSpaces = 1 << 0;
constexpr std::uint64_t stationary = 1 << 4;
constexpr std::uint64_t ignoresCycle = 1 << 6;
constexpr std::uint64_t fullScreenAuxiliary = 1 << 8;
constexpr std::int32_t kCGStatusWindowLevel = 25;
// Just 16 below the largest 32-bit signed integer, so a level worked out by adding more than that
// to it would overflow.
constexpr std::int32_t kCGMaximumWindowLevel = 2147483631;

// Sets nearly every field outright, even where a default may agree, so this row does not hang on
// the defaults of WindowSettings. The exception is hidesOnDeactivate, which is expected to be off.
platform::WindowSettings overlay() {
    platform::WindowSettings settings;
    settings.borderless = true;
    settings.backing = platform::BackingStore::buffered;
    settings.deferred = false;
    settings.level = kCGMaximumWindowLevel;
    settings.clearBackground = true;
    settings.opaque = false;
    settings.hasShadow = false;
    settings.animation = platform::WindowAnimation::none;
    settings.releasedWhenClosed = false;
    settings.ignoresMouseEvents = true;
    // 16 + 64 + 256 = 336, which the expected style spells as a number, so a wrong bit among the
    // constants above would show.
    settings.collectionBehavior = stationary | ignoresCycle | fullScreenAuxiliary;
    return settings;
}

// A window with a border is the case that becomes a panel: from borderless = false follow the
// titled mask, the full-size content and the hidden title bar. The level, collection behaviour and
// animation are left at their defaults, which the expected row shows as 0.
platform::WindowSettings renamePanel() {
    platform::WindowSettings settings;
    settings.borderless = false;
    settings.opaque = true;
    settings.hasShadow = true;
    settings.ignoresMouseEvents = false;
    return settings;
}

// Takes the values the other two leave out: a deferred window, the status level and hiding on
// deactivation. The fields not set here check the defaults: borderless, no shadow and mouse events
// ignored.
platform::WindowSettings oddOne() {
    platform::WindowSettings settings;
    settings.backing = platform::BackingStore::nonretained;
    settings.deferred = true;
    settings.level = kCGStatusWindowLevel;
    settings.releasedWhenClosed = true;
    settings.collectionBehavior = canJoinAllSpaces | stationary;
    settings.hidesOnDeactivate = true;
    return settings;
}

// Each expected style is compared as a whole, so one wrong field fails its row. The designated
// initialisers must follow the order in which AppKitWindowStyle declares its fields, and a field
// left out would quietly take its default; give a new field a value in all three rows.
TEST(WindowStyle, EverySettingInAppKitsNumbers) {
    const struct {
        const char* name;
        platform::WindowSettings settings;
        mac::AppKitWindowStyle expected;
    } cases[] = {
        {"overlay",
         overlay(),
         {.panel = false,
          .styleMask = NSWindowStyleMaskBorderless,
          .backingStoreType = NSBackingStoreBuffered,
          .defer = false,
          .level = kCGMaximumWindowLevel,
          .collectionBehavior = 336,
          .animationBehavior = NSWindowAnimationBehaviorNone,
          .clearBackground = true,
          .opaque = false,
          .hasShadow = false,
          .ignoresMouseEvents = true,
          .releasedWhenClosed = false,
          .hidesTitleBar = false,
          .hidesOnDeactivate = false}},
        {"rename panel",
         renamePanel(),
         {.panel = true,
          .styleMask = NSWindowStyleMaskTitled | NSWindowStyleMaskFullSizeContentView,
          .backingStoreType = NSBackingStoreBuffered,
          .defer = false,
          .level = 0,
          .collectionBehavior = 0,
          .animationBehavior = NSWindowAnimationBehaviorDefault,
          .clearBackground = false,
          .opaque = true,
          .hasShadow = true,
          .ignoresMouseEvents = false,
          .releasedWhenClosed = false,
          .hidesTitleBar = true,
          .hidesOnDeactivate = false}},
        // Nonretained is made buffered (Apple deprecated it, and it has behaved as buffered since
        // macOS 10.8); released when closed stays off: ARC owns the window.
        {"nonretained, deferred, released when closed",
         oddOne(),
         {.panel = false,
          .styleMask = NSWindowStyleMaskBorderless,
          .backingStoreType = NSBackingStoreBuffered,
          .defer = true,
          .level = kCGStatusWindowLevel,
          .collectionBehavior = canJoinAllSpaces | stationary,
          .animationBehavior = NSWindowAnimationBehaviorDefault,
          .clearBackground = false,
          .opaque = false,
          .hasShadow = false,
          .ignoresMouseEvents = true,
          .releasedWhenClosed = false,
          .hidesTitleBar = false,
          .hidesOnDeactivate = true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mac::appKitWindowStyleOf(c.settings), c.expected) << c.name;
    }
}

}  // namespace
