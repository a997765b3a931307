// What a person sees in a part of the screen: the words, with where each one stands
// (the part is enlarged for tesseract and its boxes are given back in screen
// positions), and where a light control stands out of the dark theme.
#pragma once

#include "journeys/TesseractReads.h"
#include "support/DesktopProgram.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

struct ScreenBox
{
    int x = 0, y = 0, width = 0, height = 0; // on the screen; empty when nothing was found
    bool Found() const { return width > 0 && height > 0; }
    int CentreX() const { return x + width / 2; }
    int CentreY() const { return y + height / 2; }
};

struct ScreenWord
{
    std::string text;
    int x = 0, y = 0, width = 0, height = 0; // on the screen
    int CentreX() const { return x + width / 2; }
    int CentreY() const { return y + height / 2; }
};

// The words of a part of the screen made ready by convert's operations before it is
// enlarged; they end with dark words on a light ground.
inline std::vector<ScreenWord> ReadPreparedScreenWords(DesktopProgram& desktop, int x, int y,
                                                       int width, int height,
                                                       std::vector<std::string> operations)
{
    constexpr int kScale = 3;
    operations.insert(operations.end(), {"-resize", std::to_string(kScale * 100) + "%"});
    // One row a word: level page block paragraph line word left top width height
    // confidence text.
    std::istringstream rows(
        TesseractReads(desktop, x, y, width, height, operations, {"--psm", "11", "tsv"}));
    std::vector<ScreenWord> words;
    std::string row;
    while (std::getline(rows, row)) {
        std::vector<std::string> cells;
        std::istringstream split(row);
        for (std::string cell; std::getline(split, cell, '\t');)
            cells.push_back(cell);
        if (cells.size() < 12 || cells[0] != "5" || cells[11].empty())
            continue;
        ScreenWord word;
        word.text = cells[11];
        word.x = x + std::atoi(cells[6].c_str()) / kScale;
        word.y = y + std::atoi(cells[7].c_str()) / kScale;
        word.width = std::atoi(cells[8].c_str()) / kScale;
        word.height = std::atoi(cells[9].c_str()) / kScale;
        words.push_back(word);
    }
    return words;
}

// light: dark words on a light ground (a button); otherwise the window's dark theme,
// which reads best turned to dark on light.
inline std::vector<ScreenWord> ReadScreenWords(DesktopProgram& desktop, int x, int y, int width,
                                               int height, bool light = false)
{
    std::vector<std::string> operations = {"-depth", "16", "-colorspace", "Gray"};
    if (!light)
        operations.push_back("-negate");
    return ReadPreparedScreenWords(desktop, x, y, width, height, operations);
}

// Waits until text is read as a word of the rectangle (a control drawn, a list filled);
// found is where it stands.
inline bool WaitForWord(DesktopProgram& desktop, int x, int y, int width, int height,
                        const std::string& text, ScreenWord& found, bool light = false,
                        DesktopProgram::Limit limit = std::chrono::seconds(20))
{
    return DesktopProgram::WaitFor(
        [&] {
            for (const ScreenWord& word : ReadScreenWords(desktop, x, y, width, height, light))
                if (word.text == text) {
                    found = word;
                    return true;
                }
            return false;
        },
        limit);
}

inline std::string ScreenText(const std::vector<ScreenWord>& words)
{
    std::string text;
    for (const ScreenWord& word : words)
        text += (text.empty() ? "" : " ") + word.text;
    return text;
}

// The box round the pixels of a part of the screen whose colour (0xRRGGBB) takes.
template <typename Takes>
ScreenBox PixelBox(DesktopProgram& desktop, int x, int y, int width, int height, Takes takes)
{
    const ScreenImage image = desktop.Grab(x, y, width, height);
    int left = image.X() + image.Width(), top = image.Y() + image.Height(), right = -1, bottom = -1;
    for (int py = image.Y(); py < image.Y() + image.Height(); ++py)
        for (int px = image.X(); px < image.X() + image.Width(); ++px) {
            if (!takes(static_cast<long>(image.At(px, py))))
                continue;
            left = std::min(left, px);
            top = std::min(top, py);
            right = std::max(right, px);
            bottom = std::max(bottom, py);
        }
    if (right < 0)
        return ScreenBox();
    return ScreenBox{left, top, right - left + 1, bottom - top + 1};
}

// The box round the pixels of a part of the screen whose channels are all at least
// floor: on the dark theme, a light button.
inline ScreenBox LightBox(DesktopProgram& desktop, int x, int y, int width, int height,
                          int floor = 0xE0)
{
    return PixelBox(desktop, x, y, width, height, [floor](long rgb) {
        return (rgb >> 16) >= floor && ((rgb >> 8) & 0xff) >= floor && (rgb & 0xff) >= floor;
    });
}
