// A short session of the program on a desktop of its own (Xvfb, openbox, a private bus and a
// tray watcher): two desktops named from the command line, the application started, a pager's
// switches between them, and after each what a panel reads of the tray item. Then the command
// line's list and JSON against the live desktop. Everything is torn down at the end, however
// it went.
#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "desktop_session.h"
#include "main_loop.h"
#include "menu_text.h"
#include "root_waits.h"
#include "tray_reader.h"

namespace {

using namespace std::chrono_literals;

// Runs the command in the session and prints what it printed.
void runCommand(const x11test::DesktopSession& session, const std::vector<std::string>& arguments,
                const std::filesystem::path& log) {
    std::cout << "$ korvel";
    for (const auto& argument : arguments) std::cout << ' ' << argument;
    std::cout << '\n';
    std::filesystem::remove(log);
    std::vector<std::string> command{KORVEL_EXECUTABLE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    x11test::ChildProcess child(command, session.environment(), {log});
    auto status = child.waitForExit(10s);
    std::cout << testsupport::readFile(log);
    if (status != 0) throw std::runtime_error("the command did not succeed");
}

// What a panel reads of the item; the menu with its submenus open down to `levels` levels.
void showTray(x11test::TrayReader& reader, const x11test::ItemAddress& item, int levels) {
    auto toolTip = reader.toolTip(item);
    std::cout << "  label:   " << reader.label(item) << '\n'
              << "  title:   " << reader.title(item) << '\n'
              << "  tooltip: " << toolTip.title;
    if (!toolTip.text.empty()) std::cout << " / " << toolTip.text;
    std::cout << '\n';
    // Opened as GNOME Shell and KDE open it: asked first, so the program rebuilds its items.
    reader.aboutToShow(item, 0);
    std::cout << "  menu:\n";
    auto menu = x11example::menuText(reader.layout(item).root, levels);
    for (std::size_t start = 0; start < menu.size();) {
        auto end = menu.find('\n', start);
        std::cout << "    " << menu.substr(start, end - start) << '\n';
        start = end + 1;
    }
}

// The label that the latest XAyatanaNewLabel signal gave, empty before any came.
std::string latestLabel(const x11test::SignalLog& labels) {
    if (labels.received().empty()) return {};
    const gchar* label = nullptr;
    g_variant_get(labels.received().back().get(), "(&s&s)", &label, nullptr);
    return label;
}

void play() {
    x11test::DesktopSession session;
    std::cout << "A desktop of its own on display " << session.display()
              << ": Xvfb, openbox, a private session bus and a tray watcher, ready in "
              << session.startUpTime().count() << " ms\n\n";
    auto folder = session.home() / "example";
    std::filesystem::create_directories(folder);

    runCommand(session, {"--set", "1", "Mail"}, folder / "command.log");
    runCommand(session, {"--set", "2", "Code"}, folder / "command.log");
    runCommand(session, {"--colour-key", "desktop:2", "teal"}, folder / "command.log");
    std::cout << "\n$ korvel   (the application, in the background)\n";
    x11test::ChildProcess application({KORVEL_EXECUTABLE}, session.environment(),
                                      {folder / "application.log"});

    x11test::TrayReader reader(session.busAddress());
    auto item = reader.waitForItem(10s);
    if (!item) throw std::runtime_error("the application's tray item never registered");
    std::cout << "Its tray item, " << item->busName << item->objectPath
              << ", as a panel reads it (every submenu opened once here):\n";
    showTray(reader, *item, 1);

    x11test::SignalLog labels(reader.bus(), item->busName, item->objectPath,
                              "org.kde.StatusNotifierItem", "XAyatanaNewLabel");
    auto pager = session.connect();
    for (auto [index, name] : {std::pair{1u, "Code"}, std::pair{0u, "Mail"}}) {
        std::cout << "\nA pager switches to desktop " << index + 1 << " (_NET_CURRENT_DESKTOP)\n";
        if (!x11test::switchDesktop(*pager, index))
            throw std::runtime_error("openbox did not switch desktops");
        if (!x11test::runUntil([&] { return latestLabel(labels) == name; }, 5s))
            std::cout << "  (no new label within 5 s)\n";
        showTray(reader, *item, 0);
    }

    std::cout << '\n';
    runCommand(session, {"--list"}, folder / "command.log");
    std::cout << '\n';
    runCommand(session, {"--json"}, folder / "command.log");
    application.stop();
    std::cout << "\nThe application's log:\n" << testsupport::readFile(folder / "application.log");
}

}  // namespace

int main() {
    try {
        play();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "korvel_x11_example: " << error.what() << '\n';
        return 1;
    }
}
