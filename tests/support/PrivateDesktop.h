// A display of the test's own with a window manager on it (Xvfb and openbox), for the
// real program as a person starts it on a desktop: the manager decides where windows
// go and decorates them. Both processes end with the object. Every wait has a limit.
#pragma once

#include "support/ScreenImage.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

class PrivateDesktop
{
public:
    struct Rect
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    PrivateDesktop(int width, int height)
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return;
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        m_server = ::fork();
        if (m_server == 0) {
            const int writeEnd = ::dup(fds[1]); // without close-on-exec
            const std::string fd = std::to_string(writeEnd);
            Exec({"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp"});
        }
        ::close(fds[1]);
        const std::string number = ReadLine(fds[0], std::chrono::seconds(20));
        ::close(fds[0]);
        if (number.empty())
            return;
        m_name = ":" + number;
        m_display = XOpenDisplay(m_name.c_str());
        if (!m_display)
            return;
        m_manager = ::fork();
        if (m_manager == 0) {
            ::setenv("DISPLAY", m_name.c_str(), 1);
            Exec({"openbox", "--sm-disable"});
        }
        m_ready = WaitFor([this] { return ManagerRuns(); }, std::chrono::seconds(20));
    }

    ~PrivateDesktop()
    {
        if (m_display)
            XCloseDisplay(m_display);
        End(m_manager);
        End(m_server);
    }

    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;

    // True once the window manager has taken the display.
    bool Ready() const { return m_ready; }
    // The display's name for DISPLAY, e.g. ":7".
    const std::string& Name() const { return m_name; }
    // The display's server and its window manager: a program's window work is theirs too.
    std::vector<pid_t> Processes() const { return {m_server, m_manager}; }

    // The outer rectangle (decorations included) of the shown top-level window of
    // class windowClass, once the manager has placed it.
    std::optional<Rect> WindowOf(const char* windowClass, std::chrono::milliseconds limit)
    {
        std::optional<Rect> found;
        WaitFor(
            [&] {
                found = FindShown(DefaultRootWindow(m_display), windowClass);
                return found.has_value();
            },
            limit);
        return found;
    }

    // The titles of the viewable windows that process pid owns (_NET_WM_PID), tips left
    // out, in the window tree's order, each its _NET_WM_NAME or else its WM_NAME: what
    // "xdotool search --onlyvisible --pid" and "getwindowname" give, without starting a
    // program for each window at every look.
    std::vector<std::string> TitlesOf(pid_t pid)
    {
        std::vector<std::string> titles;
        const IgnoredErrors ignored;
        const Atom owner = XInternAtom(m_display, "_NET_WM_PID", False);
        AddTitlesOf(DefaultRootWindow(m_display), static_cast<unsigned long>(pid), owner, titles);
        return titles;
    }

    // How many menus process pid shows now: viewable windows of its own typed as a popup
    // or drop-down menu or the list of a box (_NET_WM_WINDOW_TYPE). A submenu is one more.
    size_t MenusOf(pid_t pid)
    {
        const IgnoredErrors ignored;
        const Atom owner = XInternAtom(m_display, "_NET_WM_PID", False);
        return CountMenusOf(DefaultRootWindow(m_display), static_cast<unsigned long>(pid), owner);
    }

    // The title of the window the manager names active (_NET_ACTIVE_WINDOW), as
    // "xdotool getactivewindow getwindowname" gives it; empty when there is none.
    std::string ActiveTitle()
    {
        const IgnoredErrors ignored;
        const Atom active = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
        const std::vector<unsigned long> windows =
            Cardinals(DefaultRootWindow(m_display), active, XA_WINDOW);
        return windows.empty() || windows.front() == None ? std::string() : Title(windows.front());
    }

    // The inside of the window the manager names active (its frame left out), as
    // "import -window" reads it; none when no window is active.
    std::optional<Rect> ActiveInside()
    {
        const IgnoredErrors ignored;
        const Atom active = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
        const std::vector<unsigned long> windows =
            Cardinals(DefaultRootWindow(m_display), active, XA_WINDOW);
        XWindowAttributes attributes{};
        int x = 0;
        int y = 0;
        Window child = None;
        if (windows.empty() || windows.front() == None ||
            !XGetWindowAttributes(m_display, windows.front(), &attributes) ||
            !XTranslateCoordinates(m_display, windows.front(), DefaultRootWindow(m_display), 0, 0,
                                   &x, &y, &child))
            return std::nullopt;
        return Rect{x, y, attributes.width, attributes.height};
    }

    // What the pointer's cursor looks like now, as one text: its size, hot spot and
    // picture; empty when the display cannot say.
    std::string PointerCursor()
    {
        int events = 0;
        int errors = 0;
        if (!XFixesQueryExtension(m_display, &events, &errors))
            return std::string();
        XFixesCursorImage* image = XFixesGetCursorImage(m_display);
        if (!image)
            return std::string();
        std::string shape = std::to_string(image->width) + "x" + std::to_string(image->height) +
                            "@" + std::to_string(image->xhot) + "," + std::to_string(image->yhot);
        const size_t pixels = static_cast<size_t>(image->width) * image->height;
        for (size_t k = 0; k < pixels; ++k)
            shape += std::to_string(image->pixels[k] & 0xffffffffUL) + ",";
        XFree(image);
        return shape;
    }

    // The pixels the screen shows in area, cut to the screen; empty when none of area is
    // on it or the display's pixels are not given as red, green and blue bits.
    ScreenImage Grab(const Rect& area)
    {
        const int screen = DefaultScreen(m_display);
        ScreenImage grabbed =
            ScreenImage::Overlap(area.x, area.y, area.width, area.height, 0, 0,
                                 DisplayWidth(m_display, screen), DisplayHeight(m_display, screen));
        if (grabbed.Empty())
            return grabbed;
        XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), grabbed.X(), grabbed.Y(),
                                  static_cast<unsigned>(grabbed.Width()),
                                  static_cast<unsigned>(grabbed.Height()), AllPlanes, ZPixmap);
        if (!image)
            return ScreenImage();
        const Channel red(image->red_mask), green(image->green_mask), blue(image->blue_mask);
        if (!red.Valid() || !green.Valid() || !blue.Valid()) {
            XDestroyImage(image);
            return ScreenImage();
        }
        for (int row = 0; row < grabbed.Height(); ++row)
            for (int column = 0; column < grabbed.Width(); ++column) {
                const unsigned long pixel = XGetPixel(image, column, row);
                grabbed.Set(grabbed.X() + column, grabbed.Y() + row, red.Of(pixel), green.Of(pixel),
                            blue.Of(pixel));
            }
        XDestroyImage(image);
        return grabbed;
    }

private:
    // One colour's bits in a pixel value, as eight bits.
    struct Channel
    {
        explicit Channel(unsigned long bitsOf) : mask(bitsOf)
        {
            for (; bitsOf && !(bitsOf & 1); bitsOf >>= 1)
                ++shift;
            for (; bitsOf & 1; bitsOf >>= 1)
                ++bits;
        }
        bool Valid() const { return bits > 0; }
        unsigned char Of(unsigned long pixel) const
        {
            const unsigned long value = (pixel & mask) >> shift;
            if (bits >= 8)
                return static_cast<unsigned char>(value >> (bits - 8));
            return static_cast<unsigned char>(value * 255 / ((1ul << bits) - 1));
        }
        unsigned long mask;
        int shift = 0;
        int bits = 0;
    };

    // A window may go between two requests about it; its error is no failure of ours,
    // where the library's default handler would end the process.
    struct IgnoredErrors
    {
        IgnoredErrors() : previous(XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; })) {}
        ~IgnoredErrors() { XSetErrorHandler(previous); }
        IgnoredErrors(const IgnoredErrors&) = delete;
        IgnoredErrors& operator=(const IgnoredErrors&) = delete;
        int (*previous)(::Display*, XErrorEvent*);
    };

    std::string Title(Window window)
    {
        const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
        const Atom netName = XInternAtom(m_display, "_NET_WM_NAME", False);
        std::string title = Text(window, netName, utf8);
        if (title.empty())
            title = Text(window, XA_WM_NAME, AnyPropertyType);
        return title.substr(0, title.find('\n'));
    }

    std::string Text(Window window, Atom property, Atom type)
    {
        Atom actual = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::string text;
        if (XGetWindowProperty(m_display, window, property, 0, 4096, False, type, &actual, &format,
                               &count, &after, &data) == Success &&
            data && format == 8)
            text.assign(reinterpret_cast<const char*>(data), count);
        if (data)
            XFree(data);
        return text;
    }

    void AddTitlesOf(Window window, unsigned long pid, Atom owner, std::vector<std::string>& titles)
    {
        XWindowAttributes attributes{};
        const std::vector<unsigned long> owners = Cardinals(window, owner, XA_CARDINAL);
        if (!owners.empty() && owners.front() == pid &&
            XGetWindowAttributes(m_display, window, &attributes) &&
            attributes.map_state == IsViewable && !IsToolTip(window))
            titles.push_back(Title(window));
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(m_display, window, &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i)
                AddTitlesOf(children[i], pid, owner, titles);
            if (children)
                XFree(children);
        }
    }

    size_t CountMenusOf(Window window, unsigned long pid, Atom owner)
    {
        size_t menus = 0;
        XWindowAttributes attributes{};
        const std::vector<unsigned long> owners = Cardinals(window, owner, XA_CARDINAL);
        if (!owners.empty() && owners.front() == pid &&
            XGetWindowAttributes(m_display, window, &attributes) &&
            attributes.map_state == IsViewable && IsMenu(window))
            ++menus;
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(m_display, window, &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i)
                menus += CountMenusOf(children[i], pid, owner);
            if (children)
                XFree(children);
        }
        return menus;
    }

    [[noreturn]] static void Exec(std::vector<std::string> args)
    {
        const int devNull = ::open("/dev/null", O_RDWR);
        for (int fd : {0, 1, 2})
            ::dup2(devNull, fd);
        std::vector<char*> pointers;
        for (std::string& arg : args)
            pointers.push_back(arg.data());
        pointers.push_back(nullptr);
        ::execvp(pointers[0], pointers.data());
        _exit(127);
    }

    static std::string ReadLine(int fd, std::chrono::milliseconds limit)
    {
        std::string line;
        const auto end = std::chrono::steady_clock::now() + limit;
        while (line.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            pollfd entry{fd, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) != 1)
                return std::string();
            char buffer[16];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0)
                return std::string();
            line.append(buffer, static_cast<size_t>(got));
        }
        return line.substr(0, line.find('\n'));
    }

    template <class Done> static bool WaitFor(Done done, std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    static void End(pid_t pid)
    {
        if (pid <= 0)
            return;
        ::kill(pid, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            if (::waitpid(pid, nullptr, WNOHANG) != 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }

    // A running manager names its check window on the root window.
    bool ManagerRuns()
    {
        const Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
        return !Cardinals(DefaultRootWindow(m_display), check, XA_WINDOW).empty();
    }

    // A tip the pointer brings up is no window a person counts.
    bool IsToolTip(Window window)
    {
        const Atom type = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE", False);
        const Atom tip = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE_TOOLTIP", False);
        for (const unsigned long kind : Cardinals(window, type, XA_ATOM))
            if (kind == tip)
                return true;
        return false;
    }

    bool IsMenu(Window window)
    {
        const Atom type = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE", False);
        const Atom menus[] = {XInternAtom(m_display, "_NET_WM_WINDOW_TYPE_POPUP_MENU", False),
                              XInternAtom(m_display, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", False),
                              XInternAtom(m_display, "_NET_WM_WINDOW_TYPE_COMBO", False)};
        for (const unsigned long kind : Cardinals(window, type, XA_ATOM))
            for (const Atom menu : menus)
                if (kind == menu)
                    return true;
        return false;
    }

    std::vector<unsigned long> Cardinals(Window window, Atom property, Atom type)
    {
        Atom actual = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> values;
        if (XGetWindowProperty(m_display, window, property, 0, 16, False, type, &actual, &format,
                               &count, &after, &data) == Success &&
            data && format == 32)
            values.assign(reinterpret_cast<unsigned long*>(data),
                          reinterpret_cast<unsigned long*>(data) + count);
        if (data)
            XFree(data);
        return values;
    }

    std::optional<Rect> FindShown(Window window, const char* windowClass)
    {
        XClassHint hint{};
        XWindowAttributes attributes{};
        if (XGetClassHint(m_display, window, &hint)) {
            const bool wanted = hint.res_class && std::strcmp(hint.res_class, windowClass) == 0;
            XFree(hint.res_name);
            XFree(hint.res_class);
            const Atom extents = XInternAtom(m_display, "_NET_FRAME_EXTENTS", False);
            const std::vector<unsigned long> frame = Cardinals(window, extents, XA_CARDINAL);
            if (wanted && frame.size() == 4 &&
                XGetWindowAttributes(m_display, window, &attributes) &&
                attributes.map_state == IsViewable) {
                int x = 0;
                int y = 0;
                Window child = None;
                XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y,
                                      &child);
                const int left = static_cast<int>(frame[0]);
                const int right = static_cast<int>(frame[1]);
                const int top = static_cast<int>(frame[2]);
                const int bottom = static_cast<int>(frame[3]);
                return Rect{x - left, y - top, attributes.width + left + right,
                            attributes.height + top + bottom};
            }
        }
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        std::optional<Rect> found;
        if (XQueryTree(m_display, window, &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count && !found; ++i)
                found = FindShown(children[i], windowClass);
            if (children)
                XFree(children);
        }
        return found;
    }

    pid_t m_server = -1;
    pid_t m_manager = -1;
    std::string m_name;
    Display* m_display = nullptr;
    bool m_ready = false;
};
