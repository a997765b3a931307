// The built program as a person starts it: its own process on a display of its own with
// a window manager (Xvfb and openbox), fresh settings in a throw-away home, keys and
// clicks sent as X events (xdotool), its real questions and dialogs. Tests judge the
// result where the person would: on disk, in the windows shown. Every wait has a limit.
#pragma once

#include "support/ScreenImage.h"
#include "support/TempDir.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

class DesktopProgram
{
public:
    using Limit = std::chrono::milliseconds;

    // Starts the display and the window manager; the program starts with Start.
    DesktopProgram();
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    // True once the window manager runs on the display.
    bool Ready() const;
    // The run's home folder; XDG_DATA_HOME is Home() + "/.local/share", the temporary
    // folder Home() + "/tmp", the other XDG folders below it too, and the program has no
    // session bus unless Start's env gives one. Test trees live below it, so the trash is
    // on their disk.
    const std::string& Home() const { return m_home.Path(); }
    std::string DataHome() const { return Home() + "/.local/share"; }
    // Where the program keeps its settings, menus and toolbars.
    std::string OwnFolder() const { return DataHome() + "/zandolin"; }
    std::string TempFolder() const { return Home() + "/tmp"; }

    // Settings as the program keeps them, for the next Start: ini is the text of the
    // settings file after its version line ("[Layout]\nKey=value\n", spaces in keys
    // written "\ ").
    void PresetSettings(const std::string& ini);
    // The text of PresetSettings that opens a comparison at its first difference.
    static const char* const kOpenAtFirstDifference;

    // Starts the program with args (its command line without its name) and waits until
    // its main window is shown and idle. Extra environment entries as "NAME=value".
    bool Start(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
               Limit limit = std::chrono::seconds(60));
    // Start as an ordinary user ("nobody" when the suite runs as root), for folders and
    // files its permission bits keep from it; Home() and all in it are handed to it, and
    // it runs a copy of the program it can reach (ProgramForUnprivileged).
    bool StartUnprivileged(const std::vector<std::string>& args,
                           Limit limit = std::chrono::seconds(60));
    pid_t Pid() const { return m_pid; }
    // Runs the program with args to its end, as an unattended run goes; its exit status
    // (-1 when it did not end within limit or not normally). Extra environment as Start.
    int RunToEnd(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                 Limit limit = std::chrono::seconds(60));
    // RunToEnd as the ordinary user StartUnprivileged starts as.
    int RunToEndUnprivileged(const std::vector<std::string>& args,
                             Limit limit = std::chrono::seconds(60));

    // Presses keys one after another, as xdotool names them ("alt+Right", "Return").
    void Keys(const std::vector<std::string>& keys);
    void Type(const std::string& text);
    // Clicks the left button at a position of the screen; DoubleClick clicks it twice
    // quickly. Separate clicks stay further apart than the toolkit's double-click time,
    // so two of them on one place never read as a double click.
    void Click(int x, int y);
    void DoubleClick(int x, int y);

    // The titles of the program's visible top-level windows (a question adds one).
    std::vector<std::string> WindowTitles();
    size_t WindowCount() { return WindowTitles().size(); }
    // The title of the window that has the keyboard focus.
    std::string ActiveTitle();
    bool WaitForWindowCount(size_t count, Limit limit = std::chrono::seconds(20));
    // Waits until the program has used no processor time for a while: its comparison or
    // operation has ended and it waits for input.
    bool WaitSettled(Limit limit = std::chrono::seconds(60));
    static bool WaitFor(const std::function<bool()>& done, Limit limit);

    // What a person waits to see before acting on a menu or a dialog: a key meant for
    // one goes elsewhere while it is not up yet.
    // How many menus the program shows now (a context menu, a menu of the menu bar, the
    // list of a box; an open submenu counts one more).
    size_t MenuCount();
    bool WaitForMenu(Limit limit = std::chrono::seconds(20));
    bool WaitForNoMenu(Limit limit = std::chrono::seconds(20));
    // Right-clicks at x, y of the window whose title starts with title (as ClickInWindow)
    // and waits for the context menu; false when no menu comes up.
    bool OpenContextMenu(const std::string& title, int x, int y);
    // The same at a position of the screen.
    bool OpenContextMenuAt(int x, int y);
    // Presses the keys that open a menu of the menu bar ("alt+f") and waits for it.
    bool OpenMenuBar(const std::string& keys);
    // Presses keys in the menu shown (a mnemonic, or arrows and Return) that open one of
    // its submenus, and waits until the submenu is shown too.
    bool OpenSubmenu(const std::vector<std::string>& keys);
    // Chooses an item of the menu shown with keys (a mnemonic, or arrows and Return):
    // waits for the menu before the first key, then until every menu is gone.
    bool ChooseMenuItem(const std::vector<std::string>& keys);
    // Waits until a window whose title starts with title is shown and has the keyboard
    // focus: a dialog a person would type into now.
    bool WaitForDialog(const std::string& title, Limit limit = std::chrono::seconds(20));
    // Waits until no window whose title starts with title is shown.
    bool WaitForDialogGone(const std::string& title, Limit limit = std::chrono::seconds(20));

    // Ends the program as a log-out does (SIGTERM) or with another signal.
    void Signal(int number);
    // The exit status once the program ends; -1 when it did not end within limit (it
    // is then killed) or did not exit normally.
    int WaitExit(Limit limit = std::chrono::seconds(30));
    bool Running();
    // What the program wrote to its standard output and error.
    std::string Output() const;
    // The pixels the screen shows in a rectangle, cut to the screen; empty when none of it
    // is on the screen.
    ScreenImage Grab(int x, int y, int width, int height);
    ScreenImage Grab();
    // The inside of the window that has the keyboard focus; empty when none has it.
    ScreenImage GrabActiveWindow();
    // What the pointer's cursor looks like now (the same text for the same cursor);
    // empty when the display cannot say.
    std::string PointerCursor();
    // A picture of the screen (PNG), for looking at a failed run.
    bool Shot(const std::string& png);
    // The colours shown in a rectangle of the screen ("#RRGGBB") with their pixel counts.
    std::map<std::string, int> Colours(int x, int y, int width, int height);

    // The display's name for DISPLAY (":7"), for a program of the desktop's own.
    const std::string& DisplayName() const;
    // Runs a tool with DISPLAY set to this display; its standard output.
    std::string Tool(std::vector<std::string> args);

    // Clicks a button (1 left, 3 right) in the program's visible window whose title
    // starts with title, at x, y from its top left corner (a negative one counts from its
    // right or bottom edge); false when no such window is shown.
    bool ClickInWindow(const std::string& title, int x, int y, int button = 1);
    bool DoubleClickInWindow(const std::string& title, int x, int y);
    // Turns the wheel there steps times: button 4 up, 5 down, 6 left, 7 right.
    bool WheelInWindow(const std::string& title, int x, int y, int button, int steps);
    // Limits the size of every file the running program writes (RLIMIT_FSIZE), as a
    // full disk does. A write past it fails only where SIGXFSZ is ignored: ignore it in
    // the test before Start, the program keeps it ignored. False when it cannot be set.
    bool LimitFileSize(unsigned long long bytes);
    // The size and place of the window that has the keyboard focus.
    struct Geometry
    {
        int x = 0, y = 0, width = 0, height = 0;
    };
    Geometry ActiveGeometry();
    // Start for a program that shows windows of its own at start besides its main
    // window (a box over it): waits until that many windows are shown.
    bool StartShowing(size_t windows, const std::vector<std::string>& args,
                      const std::vector<std::string>& env = {},
                      Limit limit = std::chrono::seconds(60));

private:
    struct Display;
    // Starts the program; the descriptor its readiness line arrives on, or -1.
    int Launch(const std::vector<std::string>& args, const std::vector<std::string>& env,
               bool unprivileged = false);
    // Waits for the readiness line on ready (closing it), then for that many windows.
    bool WaitShown(int ready, size_t windows, Limit limit);
    // Closes ready and waits for the program's end: its exit status.
    int WaitEnded(int ready, Limit limit);
    // Moves the pointer with move (xdotool's mousemove arguments), presses button count
    // times and waits for the program to settle.
    void Press(std::vector<std::string> move, int button, int count);
    bool PressInWindow(const std::string& title, int x, int y, int button, int count);
    TempDir m_home;
    std::unique_ptr<Display> m_display;
    pid_t m_pid = -1;
    bool m_reaped = false;
    int m_status = -1;
    std::chrono::steady_clock::time_point m_lastPress;
};
