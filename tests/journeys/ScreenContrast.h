// The contrast of text on the screen as WCAG rates it: a part's commonest colour is its
// background, its text's colour the one that stands out from it most.
#pragma once

#include "support/ScreenImage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

inline double ScreenLuminance(unsigned long rgb)
{
    const auto linear = [](unsigned long value) {
        const double v = static_cast<double>(value & 0xff) / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb >> 16) + 0.7152 * linear(rgb >> 8) + 0.0722 * linear(rgb);
}

inline double ScreenContrast(unsigned long a, unsigned long b)
{
    const double la = ScreenLuminance(a), lb = ScreenLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in a part of the screen against its background; colours
// receives "text on background".
inline double DrawnContrast(const ScreenImage& part, std::string* colours)
{
    std::map<unsigned long, int> counts;
    for (int y = part.Y(); y < part.Y() + part.Height(); ++y)
        for (int x = part.X(); x < part.X() + part.Width(); ++x)
            ++counts[part.At(x, y)];
    if (counts.empty())
        return 0;
    const unsigned long background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double best = 1;
    unsigned long text = background;
    for (const auto& [colour, count] : counts)
        if (ScreenContrast(colour, background) > best) {
            best = ScreenContrast(colour, background);
            text = colour;
        }
    *colours = ScreenImage::Name(text) + " on " + ScreenImage::Name(background);
    return best;
}
