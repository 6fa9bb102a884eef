#include <gtest/gtest.h>
#include <stdlib.h>

#include <iostream>
#include <string>
#include <vector>

#include "dialog_desktop.h"
#include "platform/x11/gtk/dialogs.h"

namespace {

bool anyLineHas(const std::vector<std::string>& log, const std::string& part) {
    for (auto& line : log) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

// GTK comes into the process with the first dialog, not before; without a display that dialog
// is answered as aborted and the log says why, and the next one, with a display, is shown.
TEST(X11DialogLoading, OnlyWithTheFirstDialogAndOnlyWithADisplay) {
    if (x11test::gtkLoaded())
        GTEST_SKIP() << "GTK was loaded by an earlier test of this process; ctest runs each "
                        "test in a process of its own";
    auto& desktop = x11test::dialogDesktop();
    std::vector<std::string> log;
    x11::Dialogs dialogs(nullptr, [&](const std::string& line) { log.push_back(line); });
    auto field = dialogs.makeTextField();
    field->setText("made before GTK");
    EXPECT_EQ(field->text(), "made before GTK");
    EXPECT_FALSE(x11test::gtkLoaded());
    long before = x11test::residentKilobytes();

    unsetenv("DISPLAY");
    auto response = dialogs.runAlert({"No display", "", {"OK"}, std::nullopt});
    EXPECT_EQ(response.button, platform::kModalResponseAbort);
    ASSERT_EQ(log.size(), 1U);
    EXPECT_TRUE(anyLineHas(log, "No display")) << log[0];
    EXPECT_TRUE(anyLineHas(log, "DISPLAY is not set")) << log[0];
    auto panel = dialogs.makeWindow({0, 0, 100, 100}, {});
    EXPECT_EQ(dialogs.runModal(*panel), platform::kModalResponseAbort);
    EXPECT_EQ(log.size(), 2U);

    setenv("DISPLAY", desktop.display().c_str(), 1);
    x11test::WhenActive answering(desktop, "Now shown", [&](x11::Connection&, xcb_window_t) {
        ASSERT_TRUE(x11test::xdotool(desktop, {"key", "Return"}));
    });
    response = dialogs.runAlert({"Now shown", "", {"OK"}, std::nullopt});
    EXPECT_EQ(response.button, platform::kAlertFirstButtonReturn);
    EXPECT_TRUE(x11test::gtkLoaded());
    EXPECT_EQ(log.size(), 2U);

    // For the record, not a limit: what the first dialog costs in resident memory.
    long after = x11test::residentKilobytes();
    RecordProperty("rss_before_kB", static_cast<int>(before));
    RecordProperty("rss_after_dialog_kB", static_cast<int>(after));
    std::cout << "resident memory: " << before << " kB before GTK, " << after
              << " kB after a dialog (GDK_GL=" << (getenv("GDK_GL") ? getenv("GDK_GL") : "")
              << ")\n";
}

// A library that is not there, or is not GTK: the dialog is answered as aborted, with the
// reason in the log, and the process goes on.
TEST(X11DialogLoading, WithoutAUsableLibrary) {
    struct Case {
        const char* library;
        const char* logged;
    } cases[] = {
        {"libkorvel-no-such-gtk.so.0", "GTK 3 could not be loaded"},
        {"libglib-2.0.so.0", "lacks what dialogs need: gdk_set_allowed_backends, gtk_init_check"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.library);
        std::vector<std::string> log;
        x11::Dialogs dialogs(
            nullptr, [&](const std::string& line) { log.push_back(line); }, c.library);
        EXPECT_EQ(dialogs.runAlert({"Unshown", "", {}, std::nullopt}).button,
                  platform::kModalResponseAbort);
        auto panel = dialogs.makeWindow({0, 0, 100, 100}, {});
        EXPECT_EQ(dialogs.runModal(*panel), platform::kModalResponseAbort);
        ASSERT_EQ(log.size(), 2U);
        EXPECT_TRUE(anyLineHas(log, c.logged)) << log[0];
        EXPECT_TRUE(anyLineHas(log, "Unshown")) << log[0];
    }
}

}  // namespace
