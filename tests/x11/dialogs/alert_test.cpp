/*
 * Runs real alerts on the desktop from dialogDesktop() and compares the button and checkbox state
 * they return. runAlert() returns only when the alert is over, so whatever ends it is set up
 * beforehand: a WhenActive that presses keys or closes the window, or a GLib timer that ends the
 * run from the program's side.
 */
#include <glib.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog_desktop.h"
#include "platform/x11/gtk/dialogs.h"

namespace {

using x11test::dialogDesktop;

// Buttons count up from here in the order given: with Move and Cancel, Cancel is first + 1.
constexpr int first = platform::kAlertFirstButtonReturn;

// suppression says whether the alert offers the checkbox; button and suppressed are what the
// response must hold.
struct AlertCase {
    const char* name;
    std::vector<std::string> buttons;
    bool suppression;
    // What the user does once the alert is the active window.
    std::function<void(x11::Connection&, xcb_window_t)> answer;
    int button;
    bool suppressed;
};

// The lambda keeps its own copy of the keys, as it runs long after this call has returned. One
// xdotool call sends them in order, 20 ms apart.
auto keys(std::vector<std::string> pressed) {
    return [pressed](x11::Connection&, xcb_window_t) {
        std::vector<std::string> arguments{"key", "--delay", "20"};
        arguments.insert(arguments.end(), pressed.begin(), pressed.end());
        // A failure here leaves only the lambda, not the test.
        ASSERT_TRUE(x11test::xdotool(dialogDesktop(), arguments));
    };
}

auto closes() {
    return [](x11::Connection& connection, xcb_window_t window) {
        x11test::closeWindow(connection, window);
    };
}

TEST(X11Alert, AnswersAsTheUserDoes) {
    const std::vector<std::string> moveOrCancel{"Move", "Cancel"};
    const std::vector<std::string> noCancel{"Move", "Do Not Move"};
    // In the case without Cancel, Return follows Escape: the answer is the first button only if
    // Escape left the alert open. In the checkbox case Tab moves to it, space ticks it and Escape
    // then cancels, so a cancelled alert still reports the tick.
    const AlertCase cases[] = {
        {"Return presses the first button", moveOrCancel, false, keys({"Return"}), first, false},
        {"Escape presses Cancel", moveOrCancel, false, keys({"Escape"}), first + 1, false},
        {"Escape does nothing without Cancel", noCancel, false, keys({"Escape", "Return"}), first,
         false},
        {"Tab reaches the checkbox", moveOrCancel, true, keys({"Tab", "space", "Escape"}),
         first + 1, true},
        {"One button: OK", {}, false, keys({"Return"}), first, false},
        {"Closing the window is Cancel", moveOrCancel, true, closes(), first + 1, false},
        {"Closing without Cancel aborts", noCancel, false, closes(), platform::kModalResponseAbort,
         false},
    };
    auto& desktop = dialogDesktop();
    std::vector<std::string> log;
    x11::Dialogs dialogs(nullptr, [&](const std::string& line) { log.push_back(line); });
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Alert alert{c.name, "What the alert explains.", c.buttons, std::nullopt};
        if (c.suppression) alert.suppressionTitle = "Do not ask again";
        // Must exist before runAlert() blocks. The case's name is also the alert's title, so it
        // stays different for each case.
        x11test::WhenActive answering(desktop, c.name, c.answer);
        auto response = dialogs.runAlert(alert);
        EXPECT_TRUE(answering.acted());
        EXPECT_EQ(response.button, c.button);
        EXPECT_EQ(response.suppressed, c.suppressed);
    }
    EXPECT_EQ(log, std::vector<std::string>{});
}

// The program ends the alert's modal run from a timer, which the run keeps firing as the
// program's own loop would.
TEST(X11Alert, TheProgramEndsItsRun) {
    // Called for its effect alone: Dialogs is not handed a desktop, so one has to be there first.
    dialogDesktop();
    x11::Dialogs dialogs(nullptr, [](const std::string&) {});
    for (bool abort : {true, false}) {
        struct Ending {
            x11::Dialogs& dialogs;
            bool abort;
        } ending{dialogs, abort};
        // A GLib callback is a plain function pointer, so the lambda captures nothing and gets
        // ending through data.
        g_timeout_add(
            50,
            [](gpointer data) {
                auto& asked = *static_cast<Ending*>(data);
                asked.abort ? asked.dialogs.abortModal() : asked.dialogs.stopModal();
                // Makes the timer fire once; a second round would find ending out of scope.
                return G_SOURCE_REMOVE;
            },
            &ending);
        auto response = dialogs.runAlert({"Ended by the program", "", {"OK"}, "Do not show again"});
        EXPECT_EQ(response.button,
                  abort ? platform::kModalResponseAbort : platform::kModalResponseStop);
        EXPECT_FALSE(response.suppressed);
    }
}

}  // namespace
