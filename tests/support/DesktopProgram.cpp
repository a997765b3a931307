/*
 * Runs the built program on a private X display with a home folder of its own, and drives it as a
 * person would: keys and clicks go through xdotool, and what is shown is read back from the
 * display's windows and pixels. Launch forks the program and hands back a pipe on which it reports
 * that it is up; the start methods then wait for its windows and for quiet. Input methods mostly
 * end in WaitSettled, which judges quiet by processor time in /proc, and the other waits poll
 * through WaitFor. The process id and the reaped flag are shared by nearly all of it.
 */
#include "support/DesktopProgram.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "support/Unprivileged.h"

#include "support/PrivateDesktop.h" // last: the X headers define common words as macros

extern char** environ;

namespace {

constexpr int kScreenWidth = 1400;
constexpr int kScreenHeight = 900;

constexpr auto kPoll = std::chrono::milliseconds(50);

// The thread checker's build runs the program several times slower, its file dialogs
// above all: a person waits as much longer for what they wait to see.
#if defined(__SANITIZE_THREAD__)
constexpr int kPatience = 3;
#else
constexpr int kPatience = 1;
#endif

// Stretches a limit for slow builds: 20 seconds become 60 with a patience of 3. It is applied
// where a wait really happens, so methods that pass a limit on must pass it unstretched.
DesktopProgram::Limit Patient(DesktopProgram::Limit limit)
{
    return limit * kPatience;
}

// A file of /proc; empty once its process or thread is gone, which may happen between
// its opening and its reading.
std::string ProcFile(const std::string& path)
{
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(got));
    ::close(fd);
    return text;
}

// The processor time a process has used, in clock ticks; -1 once it is gone.
long long UsedTicks(pid_t pid)
{
    const std::string text = ProcFile("/proc/" + std::to_string(pid) + "/stat");
    // The name stands in parentheses and may itself hold spaces or a closing parenthesis, so
    // fields are counted from the last one. In "12 (a b) S 1" the text two places after it starts
    // at "S".
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long user = 0;
    long long system = 0;
    // Fields after the name: state is the first, utime the 12th, stime the 13th.
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        // A zombie has ended but was not collected yet. It counts as gone, or WaitSettled would go
        // on watching a process that can do nothing more.
        if (i == 1 && field == "Z")
            return -1;
        if (i == 12)
            user = std::atoll(field.c_str());
        if (i == 13)
            system = std::atoll(field.c_str());
    }
    return user + system;
}

// The processor time of the processes that are still there, in clock ticks.
long long DisplayTicks(const std::vector<pid_t>& processes)
{
    long long ticks = 0;
    // A process that is gone gives -1, which would lower the sum; it adds nothing instead.
    for (pid_t pid : processes)
        ticks += std::max(UsedTicks(pid), 0LL);
    return ticks;
}

// The threads of pid running, waiting for a processor or waiting for the disk now.
std::set<std::string> BusyThreads(pid_t pid)
{
    std::set<std::string> found;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
    // Threads may end between the listing and the reading; their text is then empty and they are
    // passed over.
    for (const std::string& id : TempDir::Names(tasks)) {
        const std::string text = ProcFile(tasks + id + "/stat");
        const size_t close = text.rfind(')');
        if (close != std::string::npos && close + 2 < text.size() &&
            (text[close + 2] == 'R' || text[close + 2] == 'D'))
            found.insert(id);
    }
    return found;
}

// The argument array for exec: pointers into the strings themselves, closed by a null. The strings
// must outlive it and stay unchanged.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A line break at the end makes no extra line: "a\nb\n" gives two lines, and empty text gives
// none, which PressInWindow relies on to notice a window without a name.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

// The type is complete only in this file, so the constructor and destructor have to stay here as
// well: the unique_ptr cannot destroy an incomplete type.
struct DesktopProgram::Display
{
    Display() : desktop(kScreenWidth, kScreenHeight) {}
    PrivateDesktop desktop;
};

DesktopProgram::DesktopProgram() : m_display(std::make_unique<Display>())
{
    // mkdir makes no parents, so "/.local" has to come before the folders inside it. Mode 0700
    // also suits the runtime folder, which must belong to its user alone.
    for (const char* folder :
         {"/.local", "/.local/share", "/.local/state", "/.config", "/.cache", "/run", "/tmp"})
        ::mkdir((Home() + folder).c_str(), 0700);
}

DesktopProgram::~DesktopProgram()
{
    // Once the process is reaped its number may be given to another one, so neither a signal nor a
    // wait may follow.
    if (m_pid > 0 && !m_reaped) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
}

const char* const DesktopProgram::kOpenAtFirstDifference =
    "[Layout]\nMove\\ the\\ view\\ to\\ First\\ Difference\\ after\\ Comparing=true\n";

void DesktopProgram::PresetSettings(const std::string& ini)
{
    ::mkdir(OwnFolder().c_str(), 0700);
    // The caller's text follows the [Settings] heading, so bare keys at its start belong to that
    // group. Text for another group must open with its own heading, as kOpenAtFirstDifference does
    // with [Layout].
    TempDir::WriteFile(OwnFolder() + "/zdx.conf", "[Settings]\nConfig\\ Version=5\n" + ini);
}

const std::string& DesktopProgram::DisplayName() const
{
    return m_display->desktop.Name();
}

bool DesktopProgram::Ready() const
{
    return m_display->desktop.Ready();
}

bool DesktopProgram::Start(const std::vector<std::string>& args,
                           const std::vector<std::string>& env, Limit limit)
{
    return StartShowing(1, args, env, limit);
}

bool DesktopProgram::StartShowing(size_t windows, const std::vector<std::string>& args,
                                  const std::vector<std::string>& env, Limit limit)
{
    // Launch gives the read end of the pipe, or -1, and WaitShown takes it over and closes it.
    return WaitShown(Launch(args, env), windows, limit);
}

bool DesktopProgram::StartUnprivileged(const std::vector<std::string>& args, Limit limit)
{
    // The folder is handed over first, since the child gives up its rights before it runs the
    // program there.
    HandOverToUnprivileged(Home());
    return WaitShown(Launch(args, {}, true), 1, limit);
}

// Three waits in a row: the program's word on the pipe, the number of windows, then quiet. Each
// has the whole limit for itself, so the call may take up to three times as long.
bool DesktopProgram::WaitShown(int ready, size_t windows, Limit limit)
{
    if (ready < 0)
        return false;
    pollfd entry{ready, POLLIN, 0};
    char line[16] = {};
    // A program that ends without a word closes the pipe. That wakes poll too, but read then gives
    // 0, so the start fails at once instead of at the limit. What the bytes say is not looked at.
    const bool shown = ::poll(&entry, 1, static_cast<int>(Patient(limit).count())) == 1 &&
                       ::read(ready, line, sizeof line - 1) > 0;
    ::close(ready);
    return shown && WaitForWindowCount(windows, limit) && WaitSettled(limit);
}

int DesktopProgram::RunToEnd(const std::vector<std::string>& args,
                             const std::vector<std::string>& env, Limit limit)
{
    return WaitEnded(Launch(args, env), limit);
}

int DesktopProgram::RunToEndUnprivileged(const std::vector<std::string>& args, Limit limit)
{
    HandOverToUnprivileged(Home());
    return WaitEnded(Launch(args, {}, true), limit);
}

// Here the exit status is what counts, so the pipe is closed unread and only the end of the
// process is waited for.
int DesktopProgram::WaitEnded(int ready, Limit limit)
{
    if (ready < 0)
        return -1;
    ::close(ready);
    return WaitExit(limit);
}

// Starts the program and returns the read end of its ready pipe, which the caller must close; -1
// when nothing was started. The object follows one process at a time, so an earlier one should
// have ended before the next start.
int DesktopProgram::Launch(const std::vector<std::string>& args,
                           const std::vector<std::string>& env, bool unprivileged)
{
    int fds[2];
    if (!Ready() || ::pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    // Cleared for the new process; left set by an earlier run, it would make Running report the
    // new one as ended.
    m_reaped = false;
    const std::string output = Home() + "/program.log";
    std::vector<std::string> argv = args;
    try {
        argv.insert(argv.begin(),
                    unprivileged ? ProgramForUnprivileged(ZD_PROGRAM_PATH) : ZD_PROGRAM_PATH);
    } catch (const std::exception& error) {
        // The reason goes to the program's own log, so that Output() shows it as it would a
        // message of the program.
        std::ofstream(output, std::ios::app)
            << "the program cannot start: " << error.what() << "\n";
        ::close(fds[0]);
        ::close(fds[1]);
        return -1;
    }
    // If fork fails, the id is -1, which the other methods treat as no program, and the pipe reads
    // as ended because no child holds its write end.
    m_pid = ::fork();
    if (m_pid == 0) {
        // Both ends from pipe2 close at exec; this copy survives it, and the program learns its
        // number from the environment.
        const int writeEnd = ::dup(fds[1]); // without close-on-exec
        const std::string fd = std::to_string(writeEnd);
        ::setenv("ZANDOLIN_READY_FD", fd.c_str(), 1);
        ::setenv("DISPLAY", m_display->desktop.Name().c_str(), 1);
        ::setenv("HOME", Home().c_str(), 1);
        ::setenv("XDG_DATA_HOME", DataHome().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (Home() + "/.config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (Home() + "/.cache").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (Home() + "/.local/state").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (Home() + "/run").c_str(), 1);
        ::setenv("TMPDIR", TempFolder().c_str(), 1);
        ::setenv("NO_AT_BRIDGE", "1", 1);
        // No session bus unless the test gives one: without an address GLib would start
        // one for the display, and with it a keyring that asks on the screen.
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        // Set after the defaults so that a test's entry replaces them, for example to switch on a
        // session bus. putenv keeps the pointer instead of copying, which is fine here because env
        // lives until exec.
        for (const std::string& entry : env)
            ::putenv(const_cast<char*>(entry.c_str()));
        // Status 126 means that the preparation failed, 127 further down that exec did; RunToEnd
        // passes either on to the test.
        if (::chdir(Home().c_str()) != 0)
            _exit(126);
        const int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, 0);
        // Opened for appending, so the output of several starts adds up in one log and the two
        // streams do not overwrite each other.
        const int log = ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ::dup2(log, 1);
        ::dup2(log, 2);
        // Rights are given up last: the log is already open by then, and an open descriptor stays
        // usable afterwards.
        if (unprivileged && !DropToUnprivileged())
            _exit(126);
        ::execv(argv[0].c_str(), Pointers(argv).data());
        _exit(127);
    }
    ::close(fds[1]);
    // The parent's write end is closed by now; kept open, it would hide the program's early end
    // from WaitShown.
    return fds[0];
}

// Runs an outside tool on the private display, waits for it and returns what it printed. Its error
// messages and exit status are dropped, so callers judge success by the text or by looking at the
// result.
std::string DesktopProgram::Tool(std::vector<std::string> args)
{
    TempDir dir;
    // A file rather than a pipe: the parent reads only after the tool has ended, and long output
    // would fill a pipe and block both.
    const std::string out = dir.File("out");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("DISPLAY", m_display->desktop.Name().c_str(), 1);
        // tesseract's threads spin while they wait for each other: with other tests on the
        // same few processors one thread reads a line in less than half the time.
        ::setenv("OMP_THREAD_LIMIT", "1", 1);
        const int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int devNull = ::open("/dev/null", O_RDWR);
        ::dup2(devNull, 0);
        ::dup2(file, 1);
        ::dup2(devNull, 2);
        ::execvp(args[0].c_str(), Pointers(args).data());
        _exit(127);
    }
    int status = 0;
    if (pid > 0)
        ::waitpid(pid, &status, 0);
    return TempDir::ReadFile(out);
}

void DesktopProgram::Keys(const std::vector<std::string>& keys)
{
    for (const std::string& key : keys) {
        Tool({"xdotool", "key", "--clearmodifiers", key});
        // A key may open a window or start work; the next one waits for the program.
        WaitSettled(std::chrono::seconds(30));
    }
}

void DesktopProgram::Type(const std::string& text)
{
    // Characters go 20 ms apart, and quiet is awaited once after the whole text, not after each
    // character as in Keys.
    Tool({"xdotool", "type", "--delay", "20", text});
    WaitSettled(std::chrono::seconds(30));
}

void DesktopProgram::Click(int x, int y)
{
    Press({std::to_string(x), std::to_string(y)}, 1, 1);
}

void DesktopProgram::DoubleClick(int x, int y)
{
    Press({std::to_string(x), std::to_string(y)}, 1, 2);
}

// The first argument holds the operands of xdotool's mousemove: a point on the screen, or a window
// and a point in it. A double click at 10, 20 becomes "xdotool mousemove 10 20 click --repeat 2
// --delay 80 1"; the 80 ms between its presses keep it well within the double-click time.
void DesktopProgram::Press(std::vector<std::string> move, int button, int count)
{
    // The toolkit's default double-click time is 400 ms; presses of another button make
    // no double click (a right click just after a left one on a chosen row opens its
    // menu, where a pause would have it renamed).
    constexpr auto kApart = std::chrono::milliseconds(500);
    if (button == m_lastButton)
        std::this_thread::sleep_until(m_lastPress + kApart);
    move.insert(move.begin(), {"xdotool", "mousemove"});
    move.insert(move.end(), {"click", "--repeat", std::to_string(count), "--delay", "80",
                             std::to_string(button)});
    Tool(move);
    // Taken after the tool has ended, so the pause before the next press counts from the last
    // click of this one.
    m_lastPress = std::chrono::steady_clock::now();
    m_lastButton = button;
    WaitSettled(std::chrono::seconds(30));
}

std::vector<std::string> DesktopProgram::WindowTitles()
{
    if (m_pid <= 0)
        return {};
    return m_display->desktop.TitlesOf(m_pid);
}

std::string DesktopProgram::ActiveTitle()
{
    return m_display->desktop.ActiveTitle();
}

bool DesktopProgram::WaitForWindowCount(size_t count, Limit limit)
{
    // The count must match exactly: one window too many keeps it waiting just as one too few does.
    return WaitFor([&] { return WindowCount() == count; }, limit);
}

bool DesktopProgram::WaitForFocusedWindows(size_t count, Limit limit)
{
    return WaitFor([&] { return WindowCount() == count && FrontHasFocus(); }, limit);
}

bool DesktopProgram::FrontHasFocus()
{
    return m_pid > 0 && m_display->desktop.FrontIsActive(m_pid);
}

unsigned long DesktopProgram::FrontWindow()
{
    return m_pid > 0 ? m_display->desktop.FrontOf(m_pid) : 0;
}

// For a window that takes another's place, where the count may stay the same. The caller reads
// FrontWindow before the step that causes the change and passes it as before.
bool DesktopProgram::WaitForNewFront(unsigned long before, size_t count, Limit limit)
{
    return WaitFor(
        [&] { return WindowCount() == count && FrontWindow() != before && FrontHasFocus(); },
        limit);
}

bool DesktopProgram::WaitSettled(Limit limit)
{
    // Quiet for this long counts as waiting for input: the program, the display's server
    // and its window manager use no more than a tick of the toolkit's timers now and then,
    // and no thread of the program is kept waiting for a processor or the disk, as one is
    // on a busy machine.
    constexpr auto kQuiet = std::chrono::milliseconds(200);
    const auto end = std::chrono::steady_clock::now() + Patient(limit);
    // The list of display processes is taken once; those that end during the wait simply stop
    // counting.
    const std::vector<pid_t> display = m_display->desktop.Processes();
    long long before = DisplayTicks(display) + UsedTicks(m_pid);
    std::set<std::string> busy;
    auto quietSince = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(kPoll);
        const long long program = UsedTicks(m_pid);
        // Checked before the sums are compared, because the -1 of an ended program is no amount of
        // time.
        if (program < 0)
            return true; // ended: nothing more will happen
        const long long now = program + DisplayTicks(display);
        // Busy at two looks in a row: waiting for a processor or for the disk (a side being
        // read or unpacked while other tests write), not a timer's wake.
        const std::set<std::string> waiting = BusyThreads(m_pid);
        const bool starved =
            std::any_of(waiting.begin(), waiting.end(),
                        [&](const std::string& id) { return busy.count(id) != 0; });
        busy = waiting;
        if (now - before > 1 || starved)
            quietSince = std::chrono::steady_clock::now();
        // The base moves only when more than one tick was used, so single ticks add up. From 500,
        // a look at 501 is quiet and leaves 500 in place; a later 502 is two above it and starts
        // the quiet time anew.
        before = now > before + 1 ? now : before;
        if (std::chrono::steady_clock::now() - quietSince >= kQuiet)
            return true;
    }
    // The limit passed while something was still at work. Keys, Type and Press ignore this and go
    // on.
    return false;
}

bool DesktopProgram::WaitFor(const std::function<bool()>& done, Limit limit)
{
    const auto end = std::chrono::steady_clock::now() + Patient(limit);
    // The condition is tried before the clock, so one that already holds returns without a sleep,
    // and even a limit of zero gets one look.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

std::vector<DesktopProgram::Geometry> DesktopProgram::MenuPlaces()
{
    std::vector<Geometry> places;
    if (m_pid > 0)
        for (const PrivateDesktop::Rect& menu : m_display->desktop.MenusOf(m_pid))
            places.push_back({menu.x, menu.y, menu.width, menu.height});
    return places;
}

bool DesktopProgram::WaitForMenu(Limit limit)
{
    return WaitFor([this] { return MenuCount() > 0 && LastMenuDrawn(); }, limit);
}

bool DesktopProgram::LastMenuDrawn()
{
    // A menu mapped but not drawn yet shows one colour all over, and takes no keys yet.
    const std::vector<Geometry> menus = MenuPlaces();
    if (menus.empty())
        return false;
    const Geometry& menu = menus.back();
    const ScreenImage image = Grab(menu.x, menu.y, menu.width, menu.height);
    // Every pixel is compared with the top left one, and the first that differs settles it. At
    // takes places on the screen, hence the loops start at the image's own corner.
    for (int y = image.Y(); y < image.Y() + image.Height(); ++y)
        for (int x = image.X(); x < image.X() + image.Width(); ++x)
            if (image.At(x, y) != image.At(image.X(), image.Y()))
                return true;
    return false;
}

bool DesktopProgram::WaitForNoMenu(Limit limit)
{
    return WaitFor([this] { return MenuCount() == 0; }, limit);
}

bool DesktopProgram::OpenContextMenu(const std::string& title, int x, int y)
{
    return ClickInWindow(title, x, y, 3) && WaitForMenu();
}

bool DesktopProgram::OpenContextMenuAt(int x, int y)
{
    Press({std::to_string(x), std::to_string(y)}, 3, 1);
    return WaitForMenu();
}

bool DesktopProgram::OpenMenuBar(const std::string& keys)
{
    // Sent directly, not through Keys, as the wait here is for the menu itself and not for quiet.
    Tool({"xdotool", "key", "--clearmodifiers", keys});
    return WaitForMenu();
}

bool DesktopProgram::OpenSubmenu(const std::vector<std::string>& keys)
{
    // A submenu shows only as a higher count, say from 1 to 2, so the count is taken before the
    // keys. With no menu open they would go to the window instead, so none is sent.
    const size_t shown = MenuCount();
    if (shown == 0)
        return false;
    for (const std::string& key : keys)
        Tool({"xdotool", "key", "--clearmodifiers", key});
    return WaitFor([&] { return MenuCount() > shown && LastMenuDrawn(); },
                   std::chrono::seconds(20));
}

// The last key has to be one that closes the menu, such as Return, since success means that no
// menu is left and the program has gone quiet.
bool DesktopProgram::ChooseMenuItem(const std::vector<std::string>& keys)
{
    if (!WaitForMenu())
        return false;
    for (const std::string& key : keys)
        Tool({"xdotool", "key", "--clearmodifiers", key});
    return WaitForNoMenu() && WaitSettled(std::chrono::seconds(30));
}

namespace {

// Titles match by their beginning: "Copy" also fits "Copy files". A title that is also the start
// of another window's title therefore cannot tell the two apart.
bool Named(const std::string& shown, const std::string& title)
{
    return shown.compare(0, title.size(), title) == 0;
}

} // namespace

bool DesktopProgram::WaitForDialog(const std::string& title, Limit limit)
{
    // The active window may belong to another process, so the title must also be among the
    // program's own windows.
    return WaitFor([&] { return Named(ActiveTitle(), title) && Shows(title); }, limit);
}

bool DesktopProgram::WaitForDialogGone(const std::string& title, Limit limit)
{
    return WaitFor([&] { return !Shows(title); }, limit);
}

bool DesktopProgram::WaitForWindow(const std::string& title, Limit limit)
{
    return WaitFor([&] { return Shows(title); }, limit);
}

bool DesktopProgram::Shows(const std::string& title)
{
    const std::vector<std::string> titles = WindowTitles();
    return std::any_of(titles.begin(), titles.end(),
                       [&](const std::string& shown) { return Named(shown, title); });
}

void DesktopProgram::Signal(int number)
{
    if (m_pid > 0 && !m_reaped)
        ::kill(m_pid, number);
}

// Looks without waiting and, once the program has ended, collects its status. That can be done
// only once, so the result is kept in m_status and later calls stop at the flag. A death by signal
// is stored as -1.
bool DesktopProgram::Running()
{
    if (m_pid <= 0 || m_reaped)
        return false;
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) == 0)
        return true;
    m_reaped = true;
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return false;
}

int DesktopProgram::WaitExit(Limit limit)
{
    if (m_pid <= 0)
        return -1;
    // A program that outlives the limit is killed and collected here, so none is left behind. The
    // -1 then looks the same as a death by signal.
    if (!WaitFor([this] { return !Running(); }, limit)) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_reaped = true;
        return -1;
    }
    // Kept by Running, so asking again after the end gives the same answer.
    return m_status;
}

std::string DesktopProgram::Output() const
{
    return TempDir::ReadFile(Home() + "/program.log");
}

ScreenImage DesktopProgram::Grab(int x, int y, int width, int height)
{
    return m_display->desktop.Grab({x, y, width, height});
}

ScreenImage DesktopProgram::Grab()
{
    return Grab(0, 0, kScreenWidth, kScreenHeight);
}

std::string DesktopProgram::PointerCursor()
{
    return m_display->desktop.PointerCursor();
}

DesktopProgram::Geometry DesktopProgram::ActiveInside()
{
    const std::optional<PrivateDesktop::Rect> inside = m_display->desktop.ActiveInside();
    // Without an active window all that comes back is a default Geometry, so callers should check
    // it before they aim at a place in it.
    return inside ? Geometry{inside->x, inside->y, inside->width, inside->height} : Geometry();
}

DesktopProgram::Geometry DesktopProgram::WindowInside(const std::string& title)
{
    const std::optional<PrivateDesktop::Rect> inside =
        m_pid > 0 ? m_display->desktop.InsideOf(m_pid, title) : std::nullopt;
    return inside ? Geometry{inside->x, inside->y, inside->width, inside->height} : Geometry();
}

ScreenImage DesktopProgram::GrabActiveWindow()
{
    const std::optional<PrivateDesktop::Rect> inside = m_display->desktop.ActiveInside();
    return inside ? m_display->desktop.Grab(*inside) : ScreenImage();
}

bool DesktopProgram::Shot(const std::string& png)
{
    TempDir dir;
    const std::string ppm = dir.File("screen.ppm");
    if (!Grab().WritePpm(ppm))
        return false;
    Tool({"convert", ppm, png});
    // Tool gives no exit status, so the conversion is judged by whether the picture is there.
    return TempDir::Exists(png);
}

std::map<std::string, int> DesktopProgram::Colours(int x, int y, int width, int height)
{
    const ScreenImage image = Grab(x, y, width, height);
    // Counted by number first, so that each colour is named once and not once per pixel. An area
    // of 10 by 2 with 15 white and 5 black pixels gives two entries that add up to 20.
    std::map<unsigned long, int> counts;
    for (int row = image.Y(); row < image.Y() + image.Height(); ++row)
        for (int column = image.X(); column < image.X() + image.Width(); ++column)
            ++counts[image.At(column, row)];
    std::map<std::string, int> colours;
    for (const auto& [rgb, count] : counts)
        colours[ScreenImage::Name(rgb)] = count;
    return colours;
}

bool DesktopProgram::ClickInWindow(const std::string& title, int x, int y, int button)
{
    return PressInWindow(title, x, y, button, 1);
}

bool DesktopProgram::DoubleClickInWindow(const std::string& title, int x, int y)
{
    return PressInWindow(title, x, y, 1, 2);
}

bool DesktopProgram::WheelInWindow(const std::string& title, int x, int y, int button, int steps)
{
    // X reports the wheel as buttons, 4 for up and 5 for down, so each step is one click of that
    // button.
    return PressInWindow(title, x, y, button, steps);
}

// Presses in the first visible window of the program whose title begins with title. False means
// that no such window was found; true says that the press was sent, not what it did.
bool DesktopProgram::PressInWindow(const std::string& title, int x, int y, int button, int count)
{
    if (m_pid <= 0)
        return false;
    for (const std::string& id :
         Lines(Tool({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(m_pid)}))) {
        const std::vector<std::string> name = Lines(Tool({"xdotool", "getwindowname", id}));
        if (name.empty() || name.front().compare(0, title.size(), title) != 0)
            continue;
        int width = 0;
        int height = 0;
        for (const std::string& line :
             Lines(Tool({"xdotool", "getwindowgeometry", "--shell", id}))) {
            if (line.rfind("WIDTH=", 0) == 0)
                width = std::atoi(line.c_str() + 6);
            else if (line.rfind("HEIGHT=", 0) == 0)
                height = std::atoi(line.c_str() + 7);
        }
        // Negative places count from the right or bottom edge: in a window 800 wide, x = -10
        // becomes 790. The size is asked for at each call, so a resized window is hit correctly.
        Press({"--window", id, std::to_string(x < 0 ? width + x : x),
               std::to_string(y < 0 ? height + y : y)},
              button, count);
        return true;
    }
    return false;
}

bool DesktopProgram::LimitFileSize(unsigned long long bytes)
{
    if (m_pid <= 0)
        return false;
    // Soft and hard limit get the same value. As Tool hides a failure of prlimit, the limit in
    // force is read back from /proc; the spaces around the number keep 1000 from matching 10000.
    const std::string limit = std::to_string(bytes);
    Tool({"prlimit", "--pid", std::to_string(m_pid), "--fsize=" + limit + ":" + limit});
    std::ifstream limits("/proc/" + std::to_string(m_pid) + "/limits");
    for (std::string line; std::getline(limits, line);)
        if (line.compare(0, 18, "Max file size     ") == 0)
            return line.find(" " + limit + " ") != std::string::npos;
    return false;
}

DesktopProgram::Geometry DesktopProgram::ActiveGeometry()
{
    Geometry geometry;
    for (const std::string& line :
         Lines(Tool({"xdotool", "getactivewindow", "getwindowgeometry", "--shell"}))) {
        // The tool prints one NAME=value per line. Names other than the four wanted are passed
        // over, and with no output the geometry keeps its defaults.
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string name = line.substr(0, equals);
        const int value = std::atoi(line.c_str() + equals + 1);
        if (name == "X")
            geometry.x = value;
        else if (name == "Y")
            geometry.y = value;
        else if (name == "WIDTH")
            geometry.width = value;
        else if (name == "HEIGHT")
            geometry.height = value;
    }
    return geometry;
}
