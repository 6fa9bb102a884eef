#include "app/app_delegate.h"

#include <algorithm>
#include <filesystem>

#include "app/build_stamp.h"
#include "app/launch_line.h"
#include "app/mission_control_notifications.h"
#include "labels/overlay_view.h"
#include "menubar/move_to_applications.h"
#include "model/read_displays.h"

namespace app {

namespace {

constexpr char idleChecksPerSecondKey[] = "idleChecksPerSecond";
constexpr char accessibilityAskedForBuildKey[] = "accessibilityAskedForBuild";
constexpr char statusFileName[] = "status.txt";
constexpr unsigned statusFileMode = 0600;

constexpr double defaultIdleInterval = 0.1;
constexpr double asleepInterval = 2.0;
constexpr double explanationDelay = 0.6;

// Long intervals may drift a little so the system can coalesce wake-ups; short ones (Mission
// Control open) must not.
constexpr double shortestTolerantInterval = 0.03;
constexpr double largestTolerance = 0.02;

double toleranceFor(double interval) {
    if (interval < shortestTolerantInterval) return 0;
    return std::min(interval / 5, largestTolerance);
}

}  // namespace

AppDelegate::AppDelegate(AppContext context)
    : statusItem(context.host.ui().makeStatusItem()),
      trace(context.trace),
      host_(context.host),
      store_(context.store),
      legacy_(context.legacy),
      diag_(context.diag),
      traceOutput_(*context.traceOutput),
      privateSpace_(context.host.windowServer()) {}

void AppDelegate::applicationDidFinishLaunching() {
    if (menubar::MoveToApplications::offerIfNeeded(host_)) return;

    auto menu = std::make_shared<platform::Menu>();
    menu->needsUpdate = [weak = weakSelf()](platform::Menu& opening) {
        if (auto self = weak.lock()) self->menuNeedsUpdate(opening);
    };
    statusItem->setMenu(menu);

    store_.lockDown();
    refresh();
    diag_.log(launchLine(host_.processInfo().operatingSystemVersion(), legacy_.active(),
                         host_.accessibility().isProcessTrusted(), host_.screens().screens(),
                         displays));
    observeNotifications();
    schedule(idleInterval());
    observeSleepAndWake();
    askForAccessibilityOncePerBuild();
}

std::function<void()> AppDelegate::whileAlive(void (AppDelegate::*action)()) const {
    return [weak = weakSelf(), action] {
        if (auto self = weak.lock()) (self.get()->*action)();
    };
}

void AppDelegate::observeNotifications() {
    namespace name = platform::notification;
    host_.workspaceNotifications().addObserver(name::activeSpaceDidChange,
                                               whileAlive(&AppDelegate::refresh));
    host_.applicationNotifications().addObserver(name::screenParametersDidChange,
                                                 whileAlive(&AppDelegate::screensChanged));
    host_.distributedNotifications().addObserver(store::changedNotification,
                                                 whileAlive(&AppDelegate::refresh));
}

void AppDelegate::observeSleepAndWake() {
    namespace name = platform::notification;
    host_.workspaceNotifications().addObserver(name::screensDidSleep,
                                               whileAlive(&AppDelegate::screenSlept));
    host_.workspaceNotifications().addObserver(name::screensDidWake,
                                               whileAlive(&AppDelegate::screenWoke));
}

void AppDelegate::askForAccessibilityOncePerBuild() {
    if (host_.accessibility().isProcessTrusted()) return;
    auto& defaults = host_.defaults();
    auto stamp = buildStamp(host_);
    if (defaults.string(accessibilityAskedForBuildKey) == stamp) return;
    defaults.set(accessibilityAskedForBuildKey, stamp);
    if (legacy_.active()) {
        host_.eventLoop().scheduleOnce(explanationDelay,
                                       whileAlive(&AppDelegate::explainPermission));
    } else {
        host_.accessibility().isProcessTrustedWithPrompt();
    }
}

void AppDelegate::refresh() {
    displays = model::readDisplays(host_);
    names = store_.load(store_.url());
    colours = store_.load(store_.colourURL());
    updateStatusTitle();
    bool trusted = host_.accessibility().isProcessTrusted();
    lastTrusted = trusted;
    if (lastWrittenTrust == trusted) return;
    if (!writeStatusFile(trusted)) lastWrittenTrust = trusted;
}

platform::FileResult AppDelegate::writeStatusFile(bool trusted) {
    auto folder = std::filesystem::path(store_.url()).parent_path();
    auto text = std::string("accessibility=") + (trusted ? "true" : "false") + "\n";
    // Nobody is told when this fails: the file is only a hint for whoever looks.
    return host_.files().writeFileAtomically((folder / statusFileName).string(), text,
                                             statusFileMode);
}

void AppDelegate::schedule(double interval) {
    if (timer) timer->invalidate();
    timer = host_.eventLoop().scheduleRepeating(interval, toleranceFor(interval),
                                                whileAlive(&AppDelegate::tick));
}

void AppDelegate::setMissionControlOpen(bool open) {
    if (open == missionControlOpen) return;
    missionControlOpen = open;
    host_.distributedNotifications().post(open ? missionControlOpenedNotification
                                               : missionControlClosedNotification);
}

void AppDelegate::screensChanged() {
    for (auto& [display, overlay] : overlays) overlay.window->orderOut();
    // The new screen layout gets new windows, made when the labels next need them.
    overlays.clear();
    refresh();
}

void AppDelegate::screenSlept() {
    asleep = true;
    setMissionControlOpen(false);
    for (auto& [display, overlay] : overlays) {
        overlay.view->setPills({});
        overlay.window->orderOut();
    }
    schedule(asleepInterval);
}

void AppDelegate::screenWoke() {
    if (!asleep) return;
    asleep = false;
    refresh();
    schedule(idleInterval());
}

std::optional<model::Space> AppDelegate::currentSpace() const {
    if (displays.empty()) return std::nullopt;
    auto& first = displays.front();
    auto current =
        std::find_if(first.spaces.begin(), first.spaces.end(),
                     [&](const model::Space& space) { return space.key == first.currentKey; });
    if (current == first.spaces.end()) return std::nullopt;
    return *current;
}

double AppDelegate::idleInterval() const {
    double checksPerSecond = host_.defaults().number(idleChecksPerSecondKey);
    if (checksPerSecond >= 2 && checksPerSecond <= 30) return 1 / checksPerSecond;
    return defaultIdleInterval;
}

}  // namespace app
