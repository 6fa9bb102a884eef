/*
 * Builds a throwaway desktop from child processes in a temporary folder and opens X connections to
 * it. Starting is split into launch steps, which create a process, and wait steps, which block for
 * up to startTimeout until it is ready, so that processes independent of one another come up side
 * by side. The waits for the bus and the server also put their addresses into environment_, which
 * later launches pass on, so openbox and the watcher can only be launched after both. A process
 * that does not become ready ends in fail(), which throws with its log.
 */
#include "desktop_session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "root_waits.h"

namespace x11test {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Generous for a loaded two-core machine: openbox is ready in well under a second here.
constexpr auto startTimeout = 15s;

// A session bus that starts nothing by activation: a service it started would outlive the
// session, and none has a reason to run in a test.
std::string busConfiguration(const std::filesystem::path& socket) {
    // The allow rules let a client own any name and send to any destination; dbus-daemon refuses
    // what no rule allows, and the watcher could not claim its name.
    return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n"
           "  <type>session</type>\n"
           "  <listen>unix:path=" +
           socket.string() +
           "</listen>\n"
           "  <auth>EXTERNAL</auth>\n"
           "  <policy context=\"default\">\n"
           "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
           "    <allow eavesdrop=\"true\"/>\n"
           "    <allow own=\"*\"/>\n"
           "  </policy>\n"
           "</busconfig>\n";
}

// A driver installed at another path counts as absent in canRunXorgDummy().
constexpr char xorgDummyDriver[] = "/usr/lib/xorg/modules/drivers/dummy_drv.so";

// Room for outputs side by side; each starts with its own mode list.
constexpr char xorgDummyConfiguration[] =
    "Section \"Device\"\n"
    "  Identifier \"dummy\"\n"
    "  Driver \"dummy\"\n"
    "  VideoRam 256000\n"
    "EndSection\n"
    "Section \"Screen\"\n"
    "  Identifier \"screen\"\n"
    "  Device \"dummy\"\n"
    "  DefaultDepth 24\n"
    "  SubSection \"Display\"\n"
    "    Depth 24\n"
    "    Virtual 3000 1200\n"
    "  EndSubSection\n"
    "EndSection\n";

}  // namespace

// When a step throws, the destructor does not run, since the object was never complete; the
// members already built are still destroyed, last declared first, so the processes go before the
// folder.
DesktopSession::DesktopSession(const Options& options) {
    auto started = Clock::now();
    // With an empty path, the folders below would become plain "home" and "runtime" in the current
    // directory.
    if (folder_.path().empty()) throw std::runtime_error("cannot make a temporary folder");
    home_ = folder_.path() / "home";
    auto runtime = folder_.path() / "runtime";
    std::filesystem::create_directories(home_);
    std::filesystem::create_directories(runtime);
    // create_directories follows the umask, so 022 would give 0755, while a runtime folder has to
    // be open to its owner alone.
    chmod(runtime.c_str(), 0700);
    // Written out from nothing, so the DISPLAY or bus address of the desktop the tests run on does
    // not get in. The session's own two are added by waitForDisplay() and waitForBus().
    environment_ = {
        {"PATH", "/usr/local/bin:/usr/bin:/bin"},
        {"HOME", home_.string()},
        {"XDG_CONFIG_HOME", (home_ / ".config").string()},
        {"XDG_DATA_HOME", (home_ / ".local/share").string()},
        {"XDG_CACHE_HOME", (home_ / ".cache").string()},
        {"XDG_RUNTIME_DIR", runtime.string()},
        {"LANG", "C.UTF-8"},
    };
    // The bus and the server start side by side; each says when it accepts clients.
    launchBus();
    launchDisplay(options.server);
    waitForBus();
    waitForDisplay();
    // openbox and the watcher start side by side too.
    launchWindowManager();
    if (options.watcher) launchWatcher();
    waitForWindowManager(std::nullopt);
    if (options.watcher) waitForWatcher();
    startUpTime_ = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
}

DesktopSession::~DesktopSession() {
    tearDown();
}

std::filesystem::path DesktopSession::log(const std::string& name) const {
    return folder_.path() / (name + ".log");
}

// logName is a name for log(), not a path. For Xorg it is "Xorg", the file given to ChildProcess,
// and not the Xorg.server.log that the server writes itself.
void DesktopSession::fail(const std::string& what, const std::string& logName) const {
    throw std::runtime_error(what + "; its log:\n" + testsupport::readFile(log(logName)));
}

void DesktopSession::launchBus() {
    auto configuration = folder_.path() / "bus.conf";
    testsupport::writeFile(configuration, busConfiguration(folder_.path() / "bus"));
    // The daemon prints its address on descriptor 3, where readinessLine() picks it up. With
    // --nofork it stays the process that was started, so the pid held here is the right one to
    // end.
    bus_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"dbus-daemon", "--config-file=" + configuration.string(),
                                 "--nofork", "--nopidfile", "--nosyslog", "--print-address=3"},
        environment_, ChildProcess::Options{log("dbus-daemon"), true});
}

// launchDisplay() does not check this itself, so a caller asks before choosing Server::xorgDummy.
bool DesktopSession::canRunXorgDummy() {
    return geteuid() == 0 && std::filesystem::exists(xorgDummyDriver) &&
           std::filesystem::exists("/usr/bin/Xorg");
}

void DesktopSession::launchDisplay(Server server) {
    // waitForDisplay() hands this to fail(), so it must match the log names used below; both Xvfb
    // variants share one.
    serverName_ = server == Server::xorgDummy ? "Xorg" : "Xvfb";
    if (server == Server::xorgDummy) {
        auto configuration = folder_.path() / "xorg.conf";
        testsupport::writeFile(configuration, xorgDummyConfiguration);
        // With -displayfd the server picks a free display number and writes it to descriptor 3, so
        // sessions can run at once. Without -noreset it would reset when its last client leaves,
        // and the root window's properties would be lost.
        server_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xorg", "-config", configuration.string(), "-logfile",
                                     log("Xorg.server").string(), "-displayfd", "3", "-nolisten",
                                     "tcp", "-noreset"},
            environment_, ChildProcess::Options{log("Xorg"), true});
        return;
    }
    std::vector<std::string> command{"Xvfb",        "-displayfd", "3",   "-screen", "0",
                                     "1280x800x24", "-nolisten",  "tcp", "-noreset"};
    // Xvfb reads "-extension NAME" as turning that extension off.
    if (server == Server::xvfbWithoutRandr) command.insert(command.end(), {"-extension", "RANDR"});
    server_ = std::make_unique<ChildProcess>(command, environment_,
                                             ChildProcess::Options{log("Xvfb"), true});
}

void DesktopSession::waitForBus() {
    auto address = bus_->readinessLine(startTimeout);
    if (!address) fail("the session bus did not start", "dbus-daemon");
    busAddress_ = *address;
    environment_["DBUS_SESSION_BUS_ADDRESS"] = busAddress_;
}

void DesktopSession::waitForDisplay() {
    auto number = server_->readinessLine(startTimeout);
    if (!number) fail("the X server did not start", serverName_);
    // The server reports the bare number: "99" becomes ":99".
    display_ = ":" + *number;
    environment_["DISPLAY"] = display_;
}

void DesktopSession::startWindowManager() {
    launchWindowManager();
    waitForWindowManager(std::nullopt);
}

// openbox reports nothing on a descriptor, hence the false: waitForWindowManager() judges by the
// root window instead.
void DesktopSession::launchWindowManager() {
    windowManager_ =
        std::make_unique<ChildProcess>(std::vector<std::string>{"openbox", "--sm-disable"},
                                       environment_, ChildProcess::Options{log("openbox"), false});
}

// replacing is the check window of an openbox that was just stopped. Properties it left on the
// root window could otherwise pass for those of the new one.
void DesktopSession::waitForWindowManager(std::optional<xcb_window_t> replacing) {
    auto client = connect();
    bool ready = waitForDesktops(
                     *client,
                     [&](const x11::DesktopState& state) {
                         // An empty optional differs from every window id, so with nullopt any
                         // check window will do. ready() is tested first because the right side
                         // dereferences windowManager.
                         return state.ready() && state.windowManager->checkWindow != replacing;
                     },
                     startTimeout)
                     .has_value();
    if (!ready) fail("openbox set no desktops", "openbox");
}

void DesktopSession::stopWindowManager() {
    if (windowManager_) windowManager_->stop();
    windowManager_.reset();
}

void DesktopSession::restartWindowManager() {
    // Read before the stop, while the old check window is still known. With no window manager
    // running this is empty, and the wait then accepts any.
    auto before = x11::readDesktopState(*connect()).windowManager;
    stopWindowManager();
    launchWindowManager();
    waitForWindowManager(before ? std::optional(before->checkWindow) : std::nullopt);
}

void DesktopSession::startWatcher() {
    launchWatcher();
    waitForWatcher();
}

void DesktopSession::launchWatcher() {
    watcher_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{KORVEL_SNI_WATCHER, "--ready-fd", "3"}, environment_,
        ChildProcess::Options{log("watcher"), true});
}

// Only the arrival of a line counts; its text is not used.
void DesktopSession::waitForWatcher() {
    if (!watcher_->readinessLine(startTimeout))
        fail("the StatusNotifierWatcher did not start", "watcher");
}

void DesktopSession::stopWatcher() {
    if (watcher_) watcher_->stop();
    watcher_.reset();
}

// Unlike the other stops this keeps server_ set, so pids() goes on listing it until tearDown().
void DesktopSession::killDisplay() {
    if (server_) server_->stop();
}

std::unique_ptr<x11::Connection> DesktopSession::connect() const {
    auto opened = x11::Connection::open(display_);
    if (!opened.connection) throw std::runtime_error(opened.failure);
    return std::move(opened.connection);
}

// The log takes the program's name, so xdotool gets xdotool.log. An empty command throws from
// at(0) before anything is started.
std::optional<int> DesktopSession::run(const std::vector<std::string>& command) const {
    ChildProcess child(command, environment_, {log(command.at(0)), false});
    return child.waitForExit(startTimeout);
}

// Resetting an empty pointer does nothing, so a test may call this and the destructor may repeat
// it. The folder stays until folder_ itself is destroyed, after the processes that use it.
void DesktopSession::tearDown() {
    watcher_.reset();
    windowManager_.reset();
    server_.reset();
    bus_.reset();
}

// Pointers that are empty are skipped: a session without a watcher gives three pids, and one torn
// down gives none.
std::vector<pid_t> DesktopSession::pids() const {
    std::vector<pid_t> running;
    for (const auto* child : {&bus_, &server_, &windowManager_, &watcher_})
        if (*child) running.push_back((*child)->pid());
    return running;
}

}  // namespace x11test
