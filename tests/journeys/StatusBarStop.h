// The status bar as a person reads it: the words of the main window's bottom strip,
// and the light Stop button shown after the progress text on its line.
#pragma once

#include "journeys/ScreenReading.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"

#include <algorithm>
#include <string>
#include <vector>

inline std::vector<ScreenWord> StatusWords(DesktopProgram& desktop)
{
    constexpr int kStrip = 64;
    const DesktopProgram::Geometry window = desktop.ActiveGeometry();
    return ReadScreenWords(desktop, window.x, window.y + window.height - kStrip, window.width,
                           kStrip);
}

// Waits until the status bar's words hold part: what the last action ends with, as the
// bar says it. read keeps the last reading.
inline bool WaitForStatusWords(DesktopProgram& desktop, const std::string& part, std::string& read,
                               DesktopProgram::Limit limit = std::chrono::seconds(20))
{
    return WaitUntilReads([&] { return ScreenText(StatusWords(desktop)); }, part, read, limit);
}

inline const ScreenWord* FindWord(const std::vector<ScreenWord>& words, const std::string& text)
{
    const auto at = std::find_if(words.begin(), words.end(),
                                 [&](const ScreenWord& word) { return word.text == text; });
    return at == words.end() ? nullptr : &*at;
}

// The rest of word's line, up to the window's right edge.
inline ScreenBox LineAfter(DesktopProgram& desktop, const ScreenWord& word)
{
    const DesktopProgram::Geometry window = desktop.ActiveGeometry();
    const int after = word.x + word.width;
    return ScreenBox{after, word.y - 2, window.x + window.width - after, word.height + 4};
}

// The Stop button on line; empty when none is shown.
inline ScreenBox StopOn(DesktopProgram& desktop, const ScreenBox& line)
{
    return LightBox(desktop, line.x, line.y, line.width, line.height);
}
