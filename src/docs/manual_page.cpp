/*
 * Writes the manual page as a stream of mdoc source: fixed prose held in raw strings, with the
 * parts that follow the options table generated between them. writeManualPage sets the order of
 * the sections; in the middle it calls writeOptions and then writeArguments, which walk the same
 * table, once for the options and once for the meaning of their arguments. Names and summaries
 * from the table pass through roff or flag on their way out, while the raw strings and the texts
 * of meaning are mdoc already and go out as they are. Nothing is kept between calls, and the state
 * of the stream is left for the caller to test.
 */
#include "docs/manual_page.h"

#include <set>
#include <string>

#include "app/completions/completion_offers.h"
#include "app/completions/completion_scripts.h"
#include "app/options.h"
#include "menubar/palette.h"

namespace docs {

namespace {

// Text as roff prints it: a backslash is roff's escape, and a line that begins with a period or
// an apostrophe would be a request.
std::string roff(std::string_view text) {
    // "\&" prints nothing but takes the first place on the line, so ".config" goes out as
    // "\&.config" and is read as text. Only the first character of the whole text is tested, so
    // the text must be a single line.
    std::string escaped = text.starts_with('.') || text.starts_with('\'') ? "\\&" : "";
    for (char c : text) {
        // "\e" prints one backslash: the three characters a\b become a\eb. Left alone, the
        // backslash and the character after it would be taken as an escape sequence.
        if (c == '\\')
            escaped += "\\e";
        else
            escaped += c;
    }
    // An empty text comes back empty.
    return escaped;
}

// "--set-key" as mdoc's flag macro takes it: the macro adds one dash, and each other is \-, a
// hyphen-minus that a reader can copy, where some formatters print a plain - as a hyphen.
std::string flag(std::string_view option) {
    // The first character is dropped without being looked at, since the macro prints that dash
    // itself: "--set-key" leaves "-set-key" and becomes "Fl \-set\-key". The option must not be
    // empty, because substr(1) throws on an empty view.
    std::string text = "Fl ";
    for (char c : option.substr(1)) {
        if (c == '-')
            text += "\\-";
        else
            text += c;
    }
    return text;
}

// The macros come without a leading period because writeOptions puts them on an .It line, where
// mdoc also recognizes macros that follow other words. An argument named NAME gives "Ar NAME", "Ar
// NAME..." or "Op Ar NAME...", depending on how often it may occur. Op puts brackets around
// everything to the end of the line, so an argument with anyNumber belongs last in its option.
std::string argument(const app::Argument& argument) {
    std::string name = std::string("Ar ") + roff(argument.name);
    switch (argument.occurrence) {
        case app::Occurrence::once:
            return name;
        case app::Occurrence::oneOrMore:
            return name + "...";
        case app::Occurrence::anyNumber:
            return "Op " + name + "...";
    }
    // Reached only when no case matched; the argument is then shown as one that occurs once.
    return name;
}

// Each option becomes one tagged entry, such as ".It Fl \-set\-key Ar KEY" with its summary on the
// next line. The period after the summary is added here, so summaries in the table go without one.
// The summary starts a line of its own, which is where the guard in roff against a leading period
// counts.
void writeOptions(std::ostream& out) {
    out << ".Bl -tag -width Ds\n";
    for (auto& option : app::options()) {
        out << ".It " << flag(option.name);
        for (auto& each : option.arguments) out << ' ' << argument(each);
        out << '\n' << roff(option.summary) << ".\n";
    }
    out << ".El\n";
}

// What an argument of `kind` stands for, where the summaries do not say it; empty otherwise.
std::string meaning(app::ArgumentKind kind) {
    // The texts returned here are mdoc source and may hold request lines such as ".Fl \-list".
    // They have to start at the beginning of a line and must not pass through roff, which would
    // turn their backslashes into printed ones. None ends with a newline; writeArguments adds it.
    switch (kind) {
        case app::ArgumentKind::desktopNumber:
            return "A desktop's number, as\n.Fl \\-list\nand\n.Fl \\-json\n"
                   "count them across every display, from 1.\n"
                   "A full-screen app's space has none: name it by its key.";
        case app::ArgumentKind::spaceKey:
            return "A space's key, as\n.Fl \\-list\nshows it after id=:\n"
                   "the space's UUID, or app: and the bundle identifier\n"
                   "for a full-screen app's space.\n"
                   "A name or color is kept under the key whether a space has it now or not.";
        // The ids are read from the palette when the page is written, so a color added there shows
        // up here without an edit.
        case app::ArgumentKind::colourId:
            return std::string("One of ") + app::joined(menubar::paletteIds(), ", ") + ";\n" +
                   std::string(menubar::defaultColourId) + " removes the space's color.";
        // The names come from the completion scripts' own list, in the same way.
        case app::ArgumentKind::shell:
            return std::string("The shell to complete for: ") + app::completionShellNames(", ") +
                   ".";
        // Named here instead of falling to a default, which lets a compiler warn about a kind that
        // no case handles.
        case app::ArgumentKind::filePath:
        case app::ArgumentKind::text:
            break;
    }
    // The empty text tells writeArguments to leave the argument out of its list.
    return {};
}

// Each argument name once, in the table's order, with what it stands for.
void writeArguments(std::ostream& out) {
    out << ".Pp\nTheir arguments:\n.Bl -tag -width Ds\n";
    // Holds views of the names, not copies, and is used only while the table is being walked.
    std::set<std::string_view> written;
    for (auto& option : app::options())
        for (auto& each : option.arguments) {
            auto text = meaning(each.kind);
            // The order of the two tests matters. An argument without a text must not enter the
            // set, or a later one with the same name and a kind that has a text would be skipped.
            // When two options both take an argument N that has a text, the first writes the entry
            // and the second finds the name in the set.
            if (text.empty() || !written.insert(each.name).second) continue;
            out << ".It Ar " << roff(each.name) << '\n' << text << '\n';
        }
    out << ".El\n";
}

// The environment and the files of a build that names a Mac's spaces: on a Mac, or on the
// simulated host that plays one.
constexpr std::string_view macEnvironmentAndFiles = R"page(.Sh ENVIRONMENT
On a Mac,
.Nm
reads no environment variable of its own.
A build for the simulated host plays, on Linux, a Mac described by a world file;
these variables are the simulated host's:
.Bl -tag -width Ds
.It Ev KORVEL_WORLD
The world file, JSON: the simulated Mac's displays, spaces, windows and apps,
read again whenever it changes.
Unset: a Mac with no displays.
.It Ev KORVEL_SIM_OUT
A folder where the host writes
.Pa state.json ,
what the program shows, and appends to
.Pa events.jsonl ,
what it does.
.It Ev KORVEL_SIM_ROOT
A folder under which the Mac's own folders, such as
.Pa /Applications ,
are taken.
.It Ev HOME
The home folder, under which the files below live.
Unset: the home folder of the password database.
.It Ev XDG_CONFIG_HOME
Opening at login is an entry in its
.Pa autostart
folder;
.Pa ~/.config
by default.
.It Ev XDG_DATA_HOME
What is moved to the Trash goes into its
.Pa Trash
folder;
.Pa ~/.local/share
by default.
.It Ev DBUS_SESSION_BUS_ADDRESS
The session bus on which a running app hears of the changes other
.Nm
processes save.
.El
.Sh FILES
In the user's home folder on a Mac, and under
.Ev HOME
on the simulated host:
.Bl -tag -width Ds
.It Pa ~/Library/Application Support/Korvel/names.json
The spaces' names, by space key.
.It Pa ~/Library/Application Support/Korvel/colours.json
The spaces' colors, by space key.
.It Pa ~/Library/Application Support/Korvel/status.txt
Whether the app last found the Accessibility permission granted:
accessibility=true or accessibility=false.
.It Pa ~/Library/Application Support/Korvel/*.unreadable\-YYYYMMDD\-HHMMSS
A names or colors file that could not be read, kept as it was when a change
replaced it (the time in UTC).
.It Pa ~/Desktop/korvel\-report\-2.txt
The diagnostic log, written only when the app's Info.plist sets
KorvelDiagnose to true.
.It Pa ~/Library/Preferences/com.quorvanelisket.korvel.plist
The app's settings; on the simulated host
.Pa ~/Library/Preferences/com.quorvanelisket.korvel.json ,
or
.Pa korvel.json
beside it for a program without a bundle identifier.
.El
.Pp
The folder
.Pa ~/Library/Application Support/Korvel
and its files are the user's alone (modes 700 and 600).
)page";

// The environment and the files of a build for a Linux desktop on X11.
constexpr std::string_view linuxDesktopEnvironmentAndFiles = R"page(.Sh ENVIRONMENT
.Bl -tag -width Ds
.It Ev DISPLAY
The X display whose desktops
.Nm
names.
The options that read or name the desktops fail without it.
.It Ev DBUS_SESSION_BUS_ADDRESS
The session bus: the app shows its item in the panel through it, and hears of
the changes other
.Nm
processes save.
.It Ev HOME
The home folder, under which the files below live.
Unset: the home folder of the password database.
.It Ev XDG_CONFIG_HOME
Where the settings and the entry for opening at login are kept;
.Pa ~/.config
when unset or not an absolute path.
.It Ev XDG_DATA_HOME
Where the names and colors are kept, and the Trash;
.Pa ~/.local/share
when unset or not an absolute path.
.El
.Sh FILES
.Bl -tag -width Ds
.It Pa $XDG_DATA_HOME/korvel/names.json
The desktops' names, by space key.
.It Pa $XDG_DATA_HOME/korvel/colours.json
The desktops' colors, by space key.
.It Pa $XDG_DATA_HOME/korvel/names\-before.json
While names are shared with the window manager: what its list held where
.Nm
wrote its own names, put back when they go.
.It Pa $XDG_DATA_HOME/korvel/status.txt
Written by the app; always accessibility=true, since no permission applies.
.It Pa $XDG_DATA_HOME/korvel/*.unreadable\-YYYYMMDD\-HHMMSS
A names or colors file that could not be read, kept as it was when a change
replaced it (the time in UTC).
.It Pa $XDG_CONFIG_HOME/korvel/settings.json
The app's settings.
.It Pa $XDG_CONFIG_HOME/autostart/com.quorvanelisket.korvel.desktop
Present while the app opens at login.
.El
.Pp
The folder
.Pa $XDG_DATA_HOME/korvel
and its files are the user's alone (modes 700 and 600).
)page";

}  // namespace

// Every block written here ends with a newline, because the next one may open with a macro, and a
// macro is recognized only at the start of a line. Keep that when editing the raw strings. The
// date goes out unescaped, and a host other than linuxDesktop gets the Mac's texts.
void writeManualPage(std::ostream& out, std::string_view date, PageHost host) {
    // The line that starts with .\" is a roff comment and is not printed. The raw string after the
    // date opens with a newline, which ends the .Dd line.
    out << ".\\\" Written by the build from korvel's options table.\n"
        << ".Dd " << date << R"page(
.Dt KORVEL 1
.Os
.Sh NAME
.Nm korvel
.Nd )page"
        << (host == PageHost::linuxDesktop
                ? "name and color the desktops of an X11 desktop from its panel"
                : "name and color the desktops of a Mac from its menu bar")
        << R"page(
.Sh SYNOPSIS
.Nm
.Op Fl \-trace
.Nm
.Ar option
.Op Ar argument ...
.Sh DESCRIPTION
Quorvane Lisket gives every desktop (Space) and every full-screen app's space a
name and a color.
It shows the current desktop's name in the menu bar, lists every space in its
menu, where each can be renamed and colored, and draws the names as labels over
the spaces bar of Mission Control.
)page";
    // No .Pp comes before this text, so on the Linux desktop it runs on as part of the paragraph
    // above and qualifies what that says about the menu bar and Mission Control.
    if (host == PageHost::linuxDesktop)
        out << R"page(Built for a Linux desktop on X11, it names the window manager's desktops, shows
the current one's name in the panel's tray item, and has no spaces bar to label.
)page";
    // The options named in this prose are typed by hand, not taken from the table: when one is
    // renamed there, or changes the arguments it needs, this text has to be changed as well.
    out << R"page(.Pp
Without an option,
.Nm
runs as the menu-bar app, one instance at a time;
.Fl \-trace
makes it print a line whenever the labels over a spaces bar change.
With an option as its first argument,
.Nm
does that one job and exits without starting the app, so the options also work
while the app runs, which picks up every change at once.
An option without the arguments it needs
.Po
.Fl \-colour\-key ,
.Fl \-preview
and
.Fl \-set\-key
.Pc
is not recognized, and the app starts instead.
Every message, errors included, goes to standard output, one line each.
.Pp
The options:
)page";
    // Runs straight after the words "The options:", and the list of arguments refers back to it
    // with "Their arguments:", so the two calls keep this order.
    writeOptions(out);
    writeArguments(out);
    // Exactly one of the two blocks is written, and each brings both its ENVIRONMENT and its FILES
    // section.
    out << (host == PageHost::linuxDesktop ? linuxDesktopEnvironmentAndFiles
                                           : macEnvironmentAndFiles);
    // The statuses and the example commands are also fixed text, to be kept in step with the
    // options they show.
    out << R"page(.Sh EXIT STATUS
An option exits 0 when it did its job and 1, with a message saying why, when it
did not: no such desktop, a color not in the palette, a login item the system
refused, a picture that cannot be read or written, a file that cannot be saved,
a shell it has no completions for.
The app exits 0 when it quits, and at once when another instance is running.
.Sh EXAMPLES
Name the second desktop Mail and color the full-screen Safari blue:
.Bd -literal -offset indent
korvel \-\-set 2 Mail
korvel \-\-colour\-key app:com.apple.Safari blue
.Ed
.Pp
Complete
.Nm Ns 's
options and arguments in the running bash, zsh or fish:
.Bd -literal -offset indent
source <(korvel \-\-completions bash)
source <(korvel \-\-completions zsh)
korvel \-\-completions fish | source
.Ed
)page";
}

}  // namespace docs
