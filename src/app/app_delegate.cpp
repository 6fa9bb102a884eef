/*
 * Keeps the running application current. A refresh reads trust, displays and store files into the
 * shared desktops_, from which the menu and the watch loop work; notifications of space, screen
 * and store changes lead back to it. The watch loop is driven by a single repeating timer, which
 * schedule() replaces whenever the pace changes, as at sleep and wake. Callbacks are bound to
 * lifetime_, so none reaches the delegate after it is gone.
 */
#include "app/app_delegate.h"

#include <algorithm>
#include <filesystem>

#include "app/build_stamp.h"
#include "app/launch_line.h"
#include "menubar/move_to_applications.h"
#include "model/read_displays.h"
#include "model/shared_names.h"

namespace app {

namespace {

// The value under this key is the stamp of the build that last asked, not a flag.
constexpr char accessibilityAskedForBuildKey[] = "accessibilityAskedForBuild";
constexpr char statusFileName[] = "status.txt";
constexpr unsigned statusFileMode = 0600;

constexpr double asleepInterval = 2.0;
constexpr double explanationDelay = 0.6;

// Long intervals may drift a little so the system can coalesce wake-ups; short ones (Mission
// Control open) must not.
constexpr double shortestTolerantInterval = 0.03;
constexpr double largestTolerance = 0.02;

// A fifth of the interval, capped: 0.03 gives 0.006, 0.1 and above give 0.02, and anything below
// 0.03 gives 0.
double toleranceFor(double interval) {
    if (interval < shortestTolerantInterval) return 0;
    return std::min(interval / 5, largestTolerance);
}

}  // namespace

// The menu and both watches receive *this before it is complete. desktops_ is declared ahead of
// them and exists by then, but timer_ and lifetime_ do not, so their constructors must not call
// schedule(). legacyWatch_ also needs watchLoop_ built first. traceOutput is dereferenced here and
// must not be null.
AppDelegate::AppDelegate(AppContext context)
    : host_(context.host),
      store_(context.store),
      legacy_(context.legacy),
      diag_(context.diag),
      statusMenu_(context.host, context.store, *this),
      watchLoop_(context.host, *this, context.diag, context.trace, *context.traceOutput),
      legacyWatch_(context.host, context.legacy, context.diag, *this, watchLoop_) {}

void AppDelegate::applicationDidFinishLaunching() {
    // When this answers true, the launch ends here with no menu, observers or timer.
    if (menubar::MoveToApplications::offerIfNeeded(host_)) return;

    statusMenu_.attachMenu();
    store_.lockDown();
    // Must precede the launch line, which reports desktops_.displays; until the first refresh that
    // is empty.
    refresh();
    diag_.log(launchLine(host_.processInfo().operatingSystemVersion(), legacy_.active(),
                         host_.accessibility().isProcessTrusted(), host_.screens().screens(),
                         desktops_.displays));
    observeNotifications();
    if (labelsMissionControl()) schedule(idleInterval());
    observeSleepAndWake();
    askForAccessibilityOncePerBuild();
}

void AppDelegate::observeNotifications() {
    namespace name = platform::notification;
    host_.workspaceNotifications().addObserver(name::activeSpaceDidChange,
                                               lifetime_.guard([this] { refresh(); }));
    host_.applicationNotifications().addObserver(name::screenParametersDidChange,
                                                 lifetime_.guard([this] { screensChanged(); }));
    host_.distributedNotifications().addObserver(store::changedNotification,
                                                 lifetime_.guard([this] { refresh(); }));
}

void AppDelegate::observeSleepAndWake() {
    namespace name = platform::notification;
    host_.workspaceNotifications().addObserver(name::screensDidSleep,
                                               lifetime_.guard([this] { screenSlept(); }));
    host_.workspaceNotifications().addObserver(name::screensDidWake,
                                               lifetime_.guard([this] { screenWoke(); }));
}

void AppDelegate::askForAccessibilityOncePerBuild() {
    if (!host_.systemTraits().accessibilityPermissionApplies()) return;
    if (host_.accessibility().isProcessTrusted()) return;
    auto& defaults = host_.defaults();
    auto stamp = buildStamp(host_);
    // A rebuilt executable has another modification time and so asks again. Two stamps of
    // "unknown" count as the same build.
    if (defaults.string(accessibilityAskedForBuildKey) == stamp) return;
    // Stored before asking, so a prompt that is dismissed or ignored does not come back at the
    // next launch of this build.
    defaults.set(accessibilityAskedForBuildKey, stamp);
    // With the legacy path active the application's own explanation comes first, after a short
    // delay; otherwise the system's prompt appears at once.
    if (legacy_.active()) {
        host_.eventLoop().scheduleOnce(explanationDelay, lifetime_,
                                       [this] { statusMenu_.explainPermission(); });
    } else {
        host_.accessibility().isProcessTrustedWithPrompt();
    }
}

void AppDelegate::refresh() {
    // Read before the status title reads it again: should the permission change in between, the
    // watch loop's re-check sees the title may be stale and refreshes once more.
    bool trusted = host_.accessibility().isProcessTrusted();
    lastTrusted_ = trusted;
    desktops_.displays = model::readDisplays(host_);
    desktops_.names = store_.load(store_.url());
    desktops_.colours = store_.load(store_.colourURL());
    // Works on desktops_ itself, so it has to follow the loads above and come before the title is
    // updated.
    model::shareNames(host_, desktops_);
    statusMenu_.updateStatusTitle();
    // Empty until a write succeeds, so the first refresh gets past this test whatever the trust
    // state.
    if (lastWrittenTrust_ == trusted) return;
    // A result that tests true is a failure, so the state is remembered only after a successful
    // write.
    if (!writeStatusFile(trusted)) lastWrittenTrust_ = trusted;
}

platform::FileResult AppDelegate::writeStatusFile(bool trusted) {
    auto folder = std::filesystem::path(store_.url()).parent_path();
    auto text = std::string("accessibility=") + (trusted ? "true" : "false") + "\n";
    // Nobody is told when this fails: the file is only a hint for whoever looks.
    return host_.files().writeFileAtomically((folder / statusFileName).string(), text,
                                             statusFileMode);
}

void AppDelegate::schedule(double interval) {
    // Without this the old timer would go on ticking beside the new one.
    if (timer_) timer_->invalidate();
    timer_ = host_.eventLoop().scheduleRepeating(interval, toleranceFor(interval), lifetime_,
                                                 [this] { watchLoop_.tick(); });
}

bool AppDelegate::labelsMissionControl() const {
    return legacy_.path() != platform::MissionControlPath::none;
}

bool AppDelegate::legacyActive() const {
    return legacy_.active();
}

void AppDelegate::legacyTick() {
    legacyWatch_.legacyTick();
}

void AppDelegate::screensChanged() {
    // The new screen layout gets new windows, made when the labels next need them.
    watchLoop_.overlays().forgetAll();
    refresh();
}

void AppDelegate::screenSlept() {
    watchLoop_.screensSlept();
    // The timer is slowed to one tick in two seconds, not stopped.
    if (labelsMissionControl()) schedule(asleepInterval);
}

void AppDelegate::screenWoke() {
    // On false nothing is read again and the timer keeps its present interval.
    if (!watchLoop_.screensWoke()) return;
    refresh();
    if (labelsMissionControl()) schedule(idleInterval());
}

std::optional<model::Space> AppDelegate::currentSpace() const {
    return model::currentSpace(desktops_.displays);
}

// Read from the defaults at each call, so a changed setting takes effect the next time the idle
// timer is scheduled.
double AppDelegate::idleInterval() const {
    return labels::idleInterval(host_.defaults());
}

}  // namespace app
