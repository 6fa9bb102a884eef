#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace x11 {

// A connection to an X display with the EWMH atoms interned and RandR's version agreed. Every
// other part of this layer works through one; it must outlive them.
class Connection {
public:
    struct Opened {
        std::unique_ptr<Connection> connection;  // absent when the display could not be opened
        std::string failure;                     // why not, in words a user reads
    };
    // Opens `display`, or the one DISPLAY names when absent.
    static Opened open(const std::optional<std::string>& display = std::nullopt);

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    xcb_connection_t* xcb() const { return connection_; }
    xcb_ewmh_connection_t* ewmh() { return &ewmh_; }
    // The screen's index, which every root property of EWMH is read through.
    int screenNumber() const { return screenNumber_; }
    xcb_window_t root() const;
    // RandR's first event number, present when the server speaks RandR 1.5 and so lists
    // monitors. Asked of the server when first needed: a listing of the desktops, which a
    // script runs on every switch, spares the two round trips.
    std::optional<std::uint8_t> randrFirstEvent();
    // The server went away or the connection broke: from then on no request has any effect.
    bool lost() const { return xcb_connection_has_error(connection_) != 0; }

    // The atoms interned when the display opens: the only ones of `ewmh()` that hold a value.
    struct UsedAtom {
        const char* name;
        xcb_atom_t xcb_ewmh_connection_t::*member;
    };
    static std::span<const UsedAtom> usedAtoms();

private:
    Connection(xcb_connection_t* connection, int screenNumber);
    bool initialiseAtoms();
    void agreeRandrVersion();

    xcb_connection_t* connection_;
    int screenNumber_;
    // Wiped once its screens and atoms are allocated, whether the atoms came or not.
    xcb_ewmh_connection_t ewmh_{};
    bool atomsInitialised_ = false;
    bool randrVersionAgreed_ = false;
    std::optional<std::uint8_t> randrFirstEvent_;
};

}  // namespace x11
