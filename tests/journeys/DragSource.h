// Paths dragged onto the program as from a file manager: a window of its own at the
// screen's top left corner (tests/support/drag_source.py) offers them as a uri-list
// (or one text as plain text), and the pointer drags them from it with the button held, step by
// step, to a place of the program's window, where the button is let go. The window goes with the
// object.
#pragma once

#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <signal.h>

#include <string>
#include <vector>

class DragSource
{
public:
    // Text: the one item is offered as plain text, as an editor or a browser drags a
    // selection.
    enum class Offer
    {
        Paths,
        Text
    };

    DragSource(DesktopProgram& desktop, const std::vector<std::string>& items,
               Offer offer = Offer::Paths)
        : m_desktop(desktop)
    {
        std::vector<std::string> arguments = items;
        if (offer == Offer::Text)
            arguments.insert(arguments.begin(), "--text");
        Start(arguments);
    }
    ~DragSource()
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGTERM);
    }
    DragSource(const DragSource&) = delete;
    DragSource& operator=(const DragSource&) = delete;

    bool Ready() const { return m_ready; }
    void DropAt(int x, int y)
    {
        m_desktop.Tool({"xdotool", "mousemove", "60", "30", "mousedown", "1"});
        for (int step = 1; step <= 10; ++step)
            m_desktop.Tool({"xdotool", "mousemove", std::to_string(60 + (x - 60) * step / 10),
                            std::to_string(30 + (y - 30) * step / 10), "sleep", "0.1"});
        m_desktop.Tool({"xdotool", "sleep", "0.3", "mouseup", "1"});
        m_desktop.WaitSettled();
    }

private:
    void Start(const std::vector<std::string>& arguments)
    {
        const std::string log = m_dir.File("log");
        std::vector<std::string> args = {
            "sh", "-c", "/usr/bin/python3 \"$0\" \"$@\" > '" + log + "' 2>&1 & echo $!",
            std::string(ZD_SOURCE_DIR) + "/tests/support/drag_source.py"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        m_pid = std::atoi(m_desktop.Tool(args).c_str());
        m_ready = DesktopProgram::WaitFor(
            [&] { return TempDir::ReadFile(log).find("ready") != std::string::npos; },
            std::chrono::seconds(20));
    }

    DesktopProgram& m_desktop;
    TempDir m_dir;
    pid_t m_pid = -1;
    bool m_ready = false;
};
