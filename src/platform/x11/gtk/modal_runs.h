#pragma once

#include <glib.h>

#include <vector>

namespace x11 {

// The modal runs of dialogs: each a nested run of the default GLib main context, so that the
// program's timers, X events and D-Bus calls go on being handled while a dialog waits for the
// user, as they do in a modal run on a Mac. Main thread only.
class ModalRuns {
public:
    // A run in progress; ended by its dialog (an answer) or by the program.
    class Run {
    public:
        explicit Run(ModalRuns& runs);
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        ~Run();

        // Turns the loop until end(): the code it was ended with.
        int wait();
        // Nothing once it has ended: the first answer counts.
        void end(int code);
        bool ended() const { return ended_; }

    private:
        ModalRuns& runs_;
        GMainLoop* loop_;
        bool ended_ = false;
        int code_ = 0;
    };

    // Ends the innermost run with that code; nothing when none runs.
    void endInnermost(int code);

private:
    std::vector<Run*> running_;  // innermost last
};

}  // namespace x11
