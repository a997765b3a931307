// The Find Duplicates window as a person uses it: opened with its keys, folders typed
// and added, Start, the results page read off the screen, rows ticked and the buttons
// clicked. Places are from the window's origin as the window manager reports it: the
// client area's left edge and, one title bar lower than it is, its top.
//
// Given the accessibility bus the program was started on, the window asks the program
// what its boxes say and when its search has ended; the two lists of results, which the
// program draws itself, are read off the screen once the search has ended.
#pragma once

#include "journeys/ScreenText.h"
#include "journeys/TesseractReads.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

// Settings that compare contents and sizes, not names, for a run not started yet.
inline void CompareContentsOnly(const DesktopProgram& desktop)
{
    const std::string folder = desktop.OwnFolder();
    const std::string settings = folder + "/zdx.conf";
    ProgramOutput({"mkdir", "-p", "-m", "0700", "--", folder});
    const std::string kept = TempDir::Exists(settings) ? TempDir::ReadFile(settings)
                                                       : "[Settings]\nConfig\\ Version=5\n";
    TempDir::WriteFile(settings, kept + "[FindDuplicate]\nFileNameChecked=false\n"
                                        "FileSizeChecked=true\nFileContentChecked=true\n");
}

// The lines of text that hold needle.
inline std::vector<std::string> LinesHolding(const std::string& text, const std::string& needle)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (line.find(needle) != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

class FindDuplicatesWindow
{
public:
    static constexpr int kRowHeight = 23;
    static constexpr int kTitleBar = 19;
    static constexpr int kRowsRead = 8;

    explicit FindDuplicatesWindow(DesktopProgram& desktop) : m_desktop(desktop) {}
    // From now on the program is asked through the bus (see above); null: read off the
    // screen.
    void AskThrough(const AccessibilityBus* bus) { m_bus = bus; }

    ::testing::AssertionResult Open()
    {
        m_desktop.Keys({"ctrl+shift+f"});
        if (!DesktopProgram::WaitFor([&] { return m_desktop.ActiveTitle() == "Find Duplicates"; },
                                     std::chrono::seconds(20)))
            return ::testing::AssertionFailure() << "no Find Duplicates window";
        m_desktop.WaitSettled();
        const DesktopProgram::Geometry at = m_desktop.ActiveGeometry();
        x = at.x;
        y = at.y;
        return ::testing::AssertionSuccess();
    }
    // Typed into the search folder box, which has the focus, and added with Return.
    void AddFolder(const std::string& path)
    {
        m_desktop.Type(path);
        m_desktop.Keys({"Return"});
        m_desktop.WaitSettled();
    }
    // Start (or Refresh), and the group rows ("Size<0.98 KB> (4)") once the search has
    // listed that many, in name order.
    std::vector<std::string> Search(size_t expected)
    {
        m_desktop.Keys({"alt+s"});
        std::vector<std::string> groups;
        if (m_bus) {
            // While it runs the Start button reads "Pause" (or "Continue"), and the
            // groups are read once it is Start again and the list is painted whole.
            m_desktop.WaitSettled();
            DesktopProgram::WaitFor(
                [&] {
                    const std::string shown = m_bus->ActiveWindowText(m_desktop);
                    return shown.find("Pause") == std::string::npos &&
                           shown.find("Continue") == std::string::npos &&
                           shown.find("Start") != std::string::npos;
                },
                std::chrono::seconds(60));
            m_desktop.WaitSettled();
        }
        DesktopProgram::WaitFor(
            [&] {
                groups = Groups();
                return groups.size() >= expected;
            },
            std::chrono::seconds(60));
        std::sort(groups.begin(), groups.end());
        return groups;
    }
    std::vector<std::string> Groups()
    {
        return LinesHolding(DialogText(m_desktop, x + 12, y + 54, 230, 455, 6), "KB");
    }
    // The files of a group row, one line a row, as the list shows them.
    std::string Locations(int group = 0)
    {
        m_desktop.Click(x + 60, y + 64 + kRowHeight * group);
        m_desktop.WaitSettled();
        return LocationsShown();
    }
    std::string LocationsShown() { return DialogText(m_desktop, x + 255, y + 78, 476, 430, 6); }
    // One row of the locations list (0 first) read by itself at scale percent, its
    // contrast stretched for the rows in other colours; empty below the last row.
    std::string RowText(int row, int scale = 300)
    {
        const int top = y + 77 + kRowHeight * row;
        std::string text =
            TesseractReads(m_desktop, x + 255, top, 476, kRowHeight,
                           {"-resize", std::to_string(scale) + "%", "-colorspace", "Gray",
                            "-normalize", "-bordercolor", "white", "-border", "20"},
                           {"--psm", "7"});
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\f'))
            text.pop_back();
        return text;
    }
    // The row (0 first) of the file whose path holds name; -1 when none shows it. A row
    // misread at one scale is read again at another.
    int RowOf(const std::string& name)
    {
        for (const int scale : {300, 400})
            for (int row = 0; row < kRowsRead; ++row)
                if (RowText(row, scale).find(name) != std::string::npos)
                    return row;
        return -1;
    }
    // How many rows show a path holding name, each row read again at another scale
    // when one misreads it.
    int RowsHolding(const std::string& name)
    {
        int count = 0;
        for (int row = 0; row < kRowsRead; ++row)
            for (const int scale : {300, 400})
                if (RowText(row, scale).find(name) != std::string::npos) {
                    ++count;
                    break;
                }
        return count;
    }
    // A click on the row's box ticks it. The pointer leaves the list first: the path's
    // tooltip of the row it rested on would take the click.
    void Tick(int row)
    {
        m_desktop.Tool({"xdotool", "mousemove", std::to_string(x + 60), std::to_string(y + 400)});
        m_desktop.WaitSettled();
        m_desktop.Click(x + 265, y + 88 + kRowHeight * row);
    }
    void DeleteChecked() { m_desktop.Click(x + 666, y + 533); }
    // OK of the question before a deletion, by its keys: past its tick (a move to the
    // Trash has it, a deletion that cannot be undone has not) and Cancel.
    void ConfirmDeletion(bool ticked = true)
    {
        if (ticked)
            m_desktop.Keys({"Tab", "Tab", "Return"});
        else
            m_desktop.Keys({"Tab", "Return"});
    }
    // The row chosen, its menu's item that many Downs reach (1 "Open", 2 "Rename",
    // 3 "Open Containing Folder"), Return.
    void ChooseFromMenu(int row, int downs)
    {
        m_desktop.Click(x + 400, y + 88 + kRowHeight * row);
        m_desktop.Tool({"xdotool", "click", "3"});
        m_desktop.WaitSettled();
        for (int i = 0; i < downs; ++i)
            m_desktop.Keys({"Down"});
        m_desktop.Keys({"Return"});
        m_desktop.WaitSettled();
    }
    // The per cent of a locations row's (or a group row's) pixels in colour ("#RRGGBB").
    int RowColourShare(int row, const std::string& colour)
    {
        return Share(m_desktop.Colours(x + 300, y + 79 + kRowHeight * row, 400, kRowHeight - 4),
                     colour);
    }
    int GroupColourShare(int group, const std::string& colour)
    {
        return Share(m_desktop.Colours(x + 20, y + 56 + kRowHeight * group, 200, kRowHeight - 6),
                     colour);
    }
    // The Path column's right edge dragged to the right, so long addresses show whole;
    // dragged again while the list still cuts an address short.
    void WidenPaths()
    {
        const int header = y + 65;
        for (int attempt = 0; attempt < 3; ++attempt) {
            m_desktop.Tool(
                {"xdotool", "mousemove", std::to_string(x + 504), std::to_string(header)});
            m_desktop.WaitSettled();
            m_desktop.Tool({"xdotool", "mousedown", "1"});
            // Step by step, each given time to land: a busy list drops the moves that come
            // at once, and the edge stops short.
            for (int step = 1; step <= 8; ++step)
                m_desktop.Tool({"xdotool", "mousemove", std::to_string(x + 504 + 50 * step),
                                std::to_string(header), "sleep", "0.1"});
            m_desktop.Tool({"xdotool", "mouseup", "1"});
            m_desktop.WaitSettled();
            if (LocationsShown().find("...") == std::string::npos)
                return;
        }
    }
    // The row chosen, its menu's Rename, the name typed over the one shown, Return.
    void Rename(int row, const std::string& name)
    {
        ChooseFromMenu(row, 2);
        m_desktop.Keys({"ctrl+a"});
        m_desktop.Type(name);
        m_desktop.Keys({"Return"});
        m_desktop.WaitSettled();
    }
    // The groups list shows white where the window lies over the main window: the
    // window is in front.
    bool InFront()
    {
        const std::map<std::string, int> colours = m_desktop.Colours(x + 20, y + 400, 180, 100);
        const auto white = colours.find("#FFFFFF");
        return white != colours.end() && white->second > 180 * 100 * 9 / 10;
    }
    // The text of the active box (a question or a message over the window): as the
    // program tells it, or read off the screen, where its client area begins one title
    // bar above the reported top.
    std::string BoxText()
    {
        if (m_bus)
            return m_bus->ActiveWindowText(m_desktop);
        const DesktopProgram::Geometry box = m_desktop.ActiveGeometry();
        std::string text =
            DialogText(m_desktop, box.x, box.y - kTitleBar, box.width, box.height, 6);
        // The reading may put a space after the dot of a file's name ("kept. bin"); a
        // sentence of the boxes never goes on in lower case.
        for (size_t at = text.find(". "); at != std::string::npos; at = text.find(". ", at + 1))
            if (at + 2 < text.size() && std::islower(static_cast<unsigned char>(text[at + 2])))
                text.erase(at + 1, 1);
        return text;
    }
    void Keep(const std::string& name)
    {
        m_desktop.Shot(std::string(::testing::TempDir()) + "/find-duplicates-" + name + ".png");
    }

    int x = 0, y = 0;

private:
    static int Share(const std::map<std::string, int>& colours, const std::string& colour)
    {
        int all = 0;
        for (const auto& [name, count] : colours)
            all += count;
        const auto found = colours.find(colour);
        return all == 0 || found == colours.end() ? 0 : found->second * 100 / all;
    }

    DesktopProgram& m_desktop;
    const AccessibilityBus* m_bus = nullptr;
};
