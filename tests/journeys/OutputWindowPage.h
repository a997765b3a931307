// The output window as a person opens it: its tab on the main window's bottom bar
// clicked, and the window taken as open once its own tabs (its lists' numbers and
// Remote Transfers) are read at its foot; a page shown with a click on its tab's word.
#pragma once

#include "journeys/ScreenReading.h"
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

// From the main window's lower edge: the output window's tab on the bottom bar, and the
// strip of the window's own tabs just above that bar.
constexpr int kOutputTabUp = 34, kOutputStripUp = 76, kOutputStripWidth = 700,
              kOutputStripHeight = 36;

// Opens the output window; transfers is where its tab "Remote Transfers" reads.
inline ::testing::AssertionResult OpenOutputWindow(DesktopProgram& desktop, ScreenWord& transfers)
{
    if (!desktop.ClickInWindow("ZandolinX", 60, -kOutputTabUp))
        return ::testing::AssertionFailure() << "no main window";
    const DesktopProgram::Geometry main = desktop.WindowInside("ZandolinX");
    if (!WaitForWord(desktop, main.x, main.y + main.height - kOutputStripUp, kOutputStripWidth,
                     kOutputStripHeight, "Transfers", transfers))
        return ::testing::AssertionFailure() << "the output window does not open";
    return ::testing::AssertionSuccess();
}

// Opens the output window at its page "Remote Transfers", the transfer queue.
inline ::testing::AssertionResult ShowTransfersPage(DesktopProgram& desktop)
{
    ScreenWord tab;
    const ::testing::AssertionResult opened = OpenOutputWindow(desktop, tab);
    if (opened)
        desktop.Click(tab.CentreX(), tab.CentreY());
    return opened;
}

// Waits until the output window is folded away again: its own tabs read no more.
inline bool WaitForOutputWindowFolded(DesktopProgram& desktop)
{
    const DesktopProgram::Geometry main = desktop.WindowInside("ZandolinX");
    return DesktopProgram::WaitFor(
        [&] {
            for (const ScreenWord& word :
                 ReadScreenWords(desktop, main.x, main.y + main.height - kOutputStripUp,
                                 kOutputStripWidth, kOutputStripHeight))
                if (word.text == "Transfers")
                    return false;
            return true;
        },
        std::chrono::seconds(20));
}
