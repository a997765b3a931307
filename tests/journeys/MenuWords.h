// Menus used as a person uses them with the pointer: a menu of the menu bar opened with
// a click on its title, an item clicked where its label is read in the menu shown, each
// seen up before the next click.
#pragma once

#include "journeys/ScreenReading.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// False when no such title is read on the main window's menu bar or no menu comes up.
inline bool OpenMenuByTitle(DesktopProgram& desktop, const std::string& title)
{
    constexpr int kMenuBar = 30;
    const DesktopProgram::Geometry window = desktop.WindowInside("ZandolinX");
    const std::vector<ScreenWord> words =
        ReadScreenWords(desktop, window.x, window.y, window.width, kMenuBar);
    const ScreenWord* found = FindWord(words, title);
    if (!found)
        return false;
    desktop.Click(found->CentreX(), found->CentreY());
    return desktop.WaitForMenu();
}

// The lines of words read in a menu, each with where its first word stands.
inline std::vector<std::pair<std::string, ScreenWord>>
MenuLines(const std::vector<ScreenWord>& words)
{
    std::vector<std::pair<std::string, ScreenWord>> lines;
    for (const ScreenWord& word : words) {
        auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& shown) {
            return std::abs(shown.second.CentreY() - word.CentreY()) <= word.height / 2;
        });
        if (line == lines.end())
            lines.push_back({word.text, word});
        else
            line->first += " " + word.text;
    }
    return lines;
}

// Where the item of the last menu shown (an open submenu's) stands whose line reads
// label from a word on (a tick may stand before it), once it is drawn (menus show dark
// words on light); false when no menu is up or none of its items reads so.
inline bool FindMenuItem(DesktopProgram& desktop, const std::string& label, ScreenWord& item)
{
    return desktop.WaitForMenu() &&
           DesktopProgram::WaitFor(
               [&] {
                   const std::vector<DesktopProgram::Geometry> menus = desktop.MenuPlaces();
                   if (menus.empty())
                       return false;
                   const DesktopProgram::Geometry menu = menus.back();
                   for (const auto& [text, first] : MenuLines(ReadScreenWords(
                            desktop, menu.x, menu.y, menu.width, menu.height, true)))
                       if (const size_t at = text.find(label);
                           at != std::string::npos && (at == 0 || text[at - 1] == ' ')) {
                           item = first;
                           return true;
                       }
                   return false;
               },
               std::chrono::seconds(10));
}

// Clicks the item that reads label; false when it is not found.
inline bool ClickMenuItem(DesktopProgram& desktop, const std::string& label)
{
    ScreenWord item;
    if (!FindMenuItem(desktop, label, item))
        return false;
    desktop.Click(item.CentreX(), item.CentreY());
    return true;
}

// Rests the pointer on the item that reads label, which opens its submenu, and waits
// for the submenu (a click on such an item opens none).
inline bool OpenSubmenuByLabel(DesktopProgram& desktop, const std::string& label)
{
    const size_t shown = desktop.MenuCount();
    ScreenWord item;
    if (!FindMenuItem(desktop, label, item))
        return false;
    desktop.Tool(
        {"xdotool", "mousemove", std::to_string(item.CentreX()), std::to_string(item.CentreY())});
    return DesktopProgram::WaitFor([&] { return desktop.MenuCount() > shown; },
                                   std::chrono::seconds(20));
}
