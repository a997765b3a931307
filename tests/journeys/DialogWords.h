// A light dialog's controls found by their words, as a person finds a check box or a
// button by its label: the words of the window that has the focus are read, and the one
// asked for is clicked.
#pragma once

#include "journeys/ScreenReading.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Clicks the word in the window that has the focus once it is read there (a page just
// chosen may still be drawn); false when it is not.
inline bool ClickDialogWord(DesktopProgram& desktop, const std::string& text)
{
    ScreenWord word;
    const bool read = DesktopProgram::WaitFor(
        [&] {
            const DesktopProgram::Geometry window = desktop.ActiveGeometry();
            const std::vector<ScreenWord> words =
                ReadScreenWords(desktop, window.x, window.y, window.width, window.height, true);
            const ScreenWord* found = FindWord(words, text);
            if (found)
                word = *found;
            return found != nullptr;
        },
        std::chrono::seconds(10));
    if (!read)
        return false;
    desktop.Click(word.CentreX(), word.CentreY());
    return true;
}

// Opens the Preferences (Ctrl+,), clicks the words in turn (pages, tabs, labels) and
// confirms with OK; false, saying which word, when one is not found or the dialog stays.
inline ::testing::AssertionResult ChangePreferences(DesktopProgram& desktop,
                                                    const std::vector<std::string>& words)
{
    desktop.Keys({"ctrl+comma"});
    if (!desktop.WaitForDialog("Preferences"))
        return ::testing::AssertionFailure() << "no Preferences";
    for (const std::string& word : words)
        if (!ClickDialogWord(desktop, word))
            return ::testing::AssertionFailure() << "no \"" << word << "\" in the Preferences";
    if (!ClickDialogWord(desktop, "OK"))
        return ::testing::AssertionFailure() << "no OK";
    if (!desktop.WaitForDialogGone("Preferences") || !desktop.WaitForFocusedWindows(1))
        return ::testing::AssertionFailure() << "the Preferences stay open";
    return ::testing::AssertionSuccess();
}
