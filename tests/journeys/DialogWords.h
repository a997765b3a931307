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

// Clicks the word in the window that has the focus; false when it is not read there.
inline bool ClickDialogWord(DesktopProgram& desktop, const std::string& text)
{
    const DesktopProgram::Geometry window = desktop.ActiveGeometry();
    const std::vector<ScreenWord> words =
        ReadScreenWords(desktop, window.x, window.y, window.width, window.height, true);
    const ScreenWord* word = FindWord(words, text);
    if (!word)
        return false;
    desktop.Click(word->CentreX(), word->CentreY());
    return desktop.WaitSettled();
}

// Opens the Preferences (Ctrl+,), clicks the words in turn (pages, tabs, labels) and
// confirms with OK; false, saying which word, when one is not found or the dialog stays.
inline ::testing::AssertionResult ChangePreferences(DesktopProgram& desktop,
                                                    const std::vector<std::string>& words)
{
    desktop.Keys({"ctrl+comma"});
    if (!desktop.WaitForWindowCount(2) || !desktop.WaitSettled())
        return ::testing::AssertionFailure() << "no Preferences";
    for (const std::string& word : words)
        if (!ClickDialogWord(desktop, word))
            return ::testing::AssertionFailure() << "no \"" << word << "\" in the Preferences";
    if (!ClickDialogWord(desktop, "OK"))
        return ::testing::AssertionFailure() << "no OK";
    if (!desktop.WaitForWindowCount(1) || !desktop.WaitSettled())
        return ::testing::AssertionFailure() << "the Preferences stay open";
    return ::testing::AssertionSuccess();
}
