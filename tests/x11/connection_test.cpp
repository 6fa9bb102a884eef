// Opening the display: with none, the host says why in words and leaves; it does not crash.
#include "platform/x11/ewmh/connection.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "desktop_session.h"

namespace {

// Sets DISPLAY for one scope, or unsets it when given null, and restores the earlier state on
// leaving. The environment belongs to the whole process, so a changed value would otherwise reach
// later tests.
class DisplayVariable {
public:
    explicit DisplayVariable(const char* value) {
        // The value is copied because setenv or unsetenv may invalidate the pointer getenv
        // returned.
        if (const char* before = getenv("DISPLAY")) before_ = before;
        if (value)
            setenv("DISPLAY", value, 1);
        else
            unsetenv("DISPLAY");
    }
    ~DisplayVariable() {
        if (before_)
            setenv("DISPLAY", before_->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }

private:
    // Absent means DISPLAY was not set, which the destructor keeps apart from set but empty.
    std::optional<std::string> before_;
};

TEST(Connection, WithoutADisplayTheFailureSaysWhy) {
    // With no display given, open() goes by DISPLAY, and an empty value counts as unset. The last
    // two rows unset DISPLAY, so the name in their messages can only come from the argument.
    const struct {
        const char* what;
        const char* variable;
        std::optional<std::string> display;
        const char* failure;
    } cases[] = {
        {"DISPLAY unset", nullptr, std::nullopt, "no X display: DISPLAY is not set"},
        {"DISPLAY empty", "", std::nullopt, "no X display: DISPLAY is not set"},
        {"nothing there", ":4093", std::nullopt, "cannot open X display \":4093\""},
        {"named, nothing there", nullptr, ":4093", "cannot open X display \":4093\""},
        {"not a display name", nullptr, "not-a-display", "cannot open X display \"not-a-display\""},
    };
    for (const auto& c : cases) {
        DisplayVariable variable(c.variable);
        auto opened = x11::Connection::open(c.display);
        EXPECT_FALSE(opened.connection) << c.what;
        EXPECT_EQ(opened.failure, c.failure) << c.what;
    }
}

TEST(Connection, AScreenTheDisplayLacksIsNamed) {
    x11test::DesktopSession session({.watcher = false});
    // The suffix asks for screen 3 of a running server: ":5" would become ":5.3". The server can
    // be reached, so the message must differ from the one for a display that cannot be opened.
    auto opened = x11::Connection::open(session.display() + ".3");
    EXPECT_FALSE(opened.connection);
    EXPECT_EQ(opened.failure, "X display \"" + session.display() + ".3\" has no such screen");
}

TEST(Connection, OpensTheDisplayDisplayNames) {
    x11test::DesktopSession session({.watcher = false});
    // open() is given no name below, so only this variable can lead it to the session's server.
    DisplayVariable variable(session.display().c_str());
    auto opened = x11::Connection::open();
    ASSERT_TRUE(opened.connection) << opened.failure;
    EXPECT_FALSE(opened.connection->lost());
    EXPECT_NE(opened.connection->root(), XCB_NONE);
}

// Only the atoms the program uses are interned, each in its own place: xcb-ewmh's helpers read
// them from there, and one misplaced would read another property.
TEST(Connection, EachAtomUsedHoldsTheServersAtomOfItsName) {
    x11test::DesktopSession session({.watcher = false});
    auto opened = x11::Connection::open(session.display());
    ASSERT_TRUE(opened.connection) << opened.failure;
    xcb_connection_t* xcb = opened.connection->xcb();
    for (const auto& atom : x11::Connection::usedAtoms()) {
        SCOPED_TRACE(atom.name);
        // xcb leaves the reply for the caller to free, and the pointer does so even when an
        // assertion returns early. The argument 1 asks only for an existing atom, so this query
        // cannot create the one it checks.
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(
                xcb,
                xcb_intern_atom(xcb, 1, static_cast<std::uint16_t>(strlen(atom.name)), atom.name),
                nullptr),
            &free);
        ASSERT_TRUE(reply);
        EXPECT_NE(reply->atom, XCB_ATOM_NONE);
        // Each table entry pairs a name with a pointer to its field, so an atom stored in
        // another's field shows up as a mismatch here.
        EXPECT_EQ(opened.connection->ewmh()->*atom.member, reply->atom);
    }
}

}  // namespace
