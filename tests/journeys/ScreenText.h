// Text shown on the screen, read as a person reads it: tesseract reads a picture of a
// rectangle of the screen, enlarged for the small interface font and turned dark on
// light (the default theme is light on dark).
#pragma once

#include "journeys/TesseractReads.h"
#include "support/DesktopProgram.h"

#include <chrono>
#include <string>

// The active window's text as tesseract reads its picture unchanged.
inline std::string ActiveWindowText(DesktopProgram& desktop)
{
    const std::string ppm = desktop.Home() + "/window.ppm";
    if (!desktop.GrabActiveWindow().WritePpm(ppm))
        return std::string();
    return desktop.Tool({"tesseract", ppm, "-"});
}

// One line of text in the rectangle, as tesseract reads a single line.
inline std::string ScreenLine(DesktopProgram& desktop, int x, int y, int width, int height)
{
    return TesseractReads(desktop, x, y, width, height,
                          {"-scale", "300%", "-negate", "-colorspace", "Gray"}, {"--psm", "7"});
}

// The lines of words in the rectangle, each run of blanks in a line one blank.
inline std::string ScreenText(DesktopProgram& desktop, int x, int y, int width, int height)
{
    const std::string read = TesseractReads(
        desktop, x, y, width, height,
        {"-depth", "16", "-resize", "300%", "-colorspace", "Gray", "-negate"}, {"--psm", "6"});
    std::string text;
    for (const char c : read) {
        const bool blank = c == ' ' || c == '\t' || c == '\f';
        if (c == '\n' && !text.empty() && text.back() == ' ')
            text.back() = '\n';
        else if (!blank)
            text += c;
        else if (!text.empty() && text.back() != ' ' && text.back() != '\n')
            text += ' ';
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n'))
        text.pop_back();
    return text;
}

// The line of text that holds word; empty when none does.
inline std::string LineWith(const std::string& text, const std::string& word)
{
    const size_t at = text.find(word);
    if (at == std::string::npos)
        return std::string();
    const size_t start = text.rfind('\n', at);
    const size_t begin = start == std::string::npos ? 0 : start + 1;
    return text.substr(begin, text.find('\n', at) - begin);
}

// Text of a light window's rectangle, dark on light as it is shown.
inline std::string DialogText(DesktopProgram& desktop, int x, int y, int width, int height, int psm)
{
    return TesseractReads(
        desktop, x, y, width, height,
        {"-resize", "300%", "-colorspace", "Gray", "-bordercolor", "white", "-border", "20"},
        {"--psm", std::to_string(psm)});
}

// The box in front of the main window, its lines joined.
inline std::string FrontBoxText(DesktopProgram& desktop)
{
    constexpr int kTitleBar = 19;
    const DesktopProgram::Geometry box = desktop.ActiveGeometry();
    std::string text = DialogText(desktop, box.x, box.y - kTitleBar, box.width, box.height, 6);
    for (char& c : text)
        c = c == '\n' ? ' ' : c;
    return text;
}

// A rectangle's text, blanks left out (the reading's blanks are not to be trusted).
inline std::string PackedScreenText(DesktopProgram& desktop, int x, int y, int width, int height)
{
    std::string packed;
    for (char c : ScreenText(desktop, x, y, width, height))
        if (c != ' ' && c != '\n')
            packed += c;
    return packed;
}

// The comparison's summary and result word on the main window's status bar, blanks left
// out: "2Block(s)diff".
inline std::string StatusSummary(DesktopProgram& desktop)
{
    return PackedScreenText(desktop, 600, 800, 700, 60);
}

inline bool WaitStatusSummary(DesktopProgram& desktop, const std::string& part,
                              DesktopProgram::Limit limit = std::chrono::seconds(40))
{
    return DesktopProgram::WaitFor(
        [&] { return StatusSummary(desktop).find(part) != std::string::npos; }, limit);
}

// The whole status bar, blanks left out, its first field's closing word and a folder
// run's note too: "Complete|Comparemethod:Basic(sizeanddateonly)".
inline std::string StatusBarWords(DesktopProgram& desktop)
{
    return PackedScreenText(desktop, 0, 800, 1400, 60);
}

inline bool WaitStatusBarWords(DesktopProgram& desktop, const std::string& part,
                               DesktopProgram::Limit limit = std::chrono::seconds(40))
{
    return DesktopProgram::WaitFor(
        [&] { return StatusBarWords(desktop).find(part) != std::string::npos; }, limit);
}
