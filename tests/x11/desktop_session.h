#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/x11/ewmh/connection.h"
#include "support/files.h"

namespace x11test {

// A desktop session of a test's own: a private D-Bus session bus, an X server (Xvfb, 1280×800,
// on a display it chooses free), openbox keeping the desktops, and a StatusNotifierWatcher as a
// panel would own, with a home and XDG folders of their own. Ready when constructed: openbox
// has set its desktops and the watcher owns its name; a failure to start throws, with the logs.
// Everything is ended by its pid when the session goes, however the test went.
class DesktopSession {
public:
    enum class Server {
        xvfb,
        // An X server that lacks RandR, as some remote and nested servers do.
        xvfbWithoutRandr,
        // Xorg with the dummy video driver: outputs that RandR turns on and off, as on a desk
        // with a second screen plugged in.
        xorgDummy,
    };
    struct Options {
        bool watcher = true;
        Server server = Server::xvfb;
    };
    // Whether this machine can run an Xorg dummy session: the driver is installed, and this
    // program runs as root, as Xorg asks of a client that names its own configuration file.
    static bool canRunXorgDummy();
    DesktopSession() : DesktopSession(Options{}) {}
    explicit DesktopSession(const Options& options);
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;
    ~DesktopSession();

    // DISPLAY, DBUS_SESSION_BUS_ADDRESS, HOME, XDG_* and PATH: the whole environment of a
    // program run in the session.
    const Environment& environment() const { return environment_; }
    const std::string& display() const { return display_; }
    const std::string& busAddress() const { return busAddress_; }
    const std::filesystem::path& home() const { return home_; }
    // From the start of the constructor until the session was ready.
    std::chrono::milliseconds startUpTime() const { return startUpTime_; }

    // A new client of the display, as another program would be.
    std::unique_ptr<x11::Connection> connect() const;
    // Runs a program in the session to its end: its exit status, absent when it was killed.
    std::optional<int> run(const std::vector<std::string>& command) const;

    // openbox ended and started again; returns once the new one is ready, with its own check
    // window.
    void restartWindowManager();
    void stopWindowManager();
    void startWindowManager();
    void stopWatcher();
    void startWatcher();
    // The X server killed, as when it crashes.
    void killDisplay();
    // Every process ended by its pid, clients first; the destructor does it too, and removes
    // the session's folders.
    void tearDown();
    // The pids of every process the session started that may still run.
    std::vector<pid_t> pids() const;

private:
    void launchBus();
    void launchDisplay(Server server);
    void waitForBus();
    void waitForDisplay();
    void launchWindowManager();
    void waitForWindowManager(std::optional<xcb_window_t> replacing);
    void launchWatcher();
    void waitForWatcher();
    std::filesystem::path log(const std::string& name) const;
    [[noreturn]] void fail(const std::string& what, const std::string& logName) const;

    testsupport::TemporaryFolder folder_{"korvel-x11"};
    std::filesystem::path home_;
    Environment environment_;
    std::string serverName_;  // its log's name
    std::string display_;
    std::string busAddress_;
    std::chrono::milliseconds startUpTime_{};
    // Declared in the order they start, so they end the other way round.
    std::unique_ptr<ChildProcess> bus_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::unique_ptr<ChildProcess> watcher_;
};

}  // namespace x11test
