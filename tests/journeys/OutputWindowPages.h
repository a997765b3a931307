// The Output Window slid out from the bottom bar and one of its pages chosen by the
// word its tab shows, once the tab is drawn, wherever the tabs before it end.
#pragma once

#include "journeys/ScreenReading.h"
#include "support/DesktopProgram.h"

#include <chrono>
#include <string>

// The Output Window's tab on the main window's bottom bar, and the strip of its pages'
// tabs once it is out.
constexpr int kOutputBarTabX = 262, kOutputBarTabY = 788;
constexpr int kOutputPagesX = 222, kOutputPagesY = 750, kOutputPagesWidth = 700,
              kOutputPagesHeight = 24;

// Slides the Output Window out and clicks the page tab whose word is word ("Transfers"
// for the remote queue). False when no such tab is seen within ten seconds.
inline bool ShowOutputPage(DesktopProgram& desktop, const std::string& word)
{
    desktop.Click(kOutputBarTabX, kOutputBarTabY);
    ScreenWord tab;
    const bool seen = DesktopProgram::WaitFor(
        [&] {
            for (const ScreenWord& read : ReadScreenWords(
                     desktop, kOutputPagesX, kOutputPagesY, kOutputPagesWidth, kOutputPagesHeight))
                if (read.text.find(word) != std::string::npos) {
                    tab = read;
                    return true;
                }
            return false;
        },
        std::chrono::seconds(10));
    if (seen)
        desktop.Click(tab.CentreX(), tab.CentreY());
    return seen;
}
