// A picture of the whole screen as the display shows it, pixel by pixel.
#pragma once

#include "support/DesktopProgram.h"

// Keeps one grab of the screen, made at construction, and answers from it, so later changes on the
// display need a new picture. Pixels come out as separate channels that can be compared, ordered
// and weighed for brightness.
struct Rgb
{
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
    bool operator<(const Rgb& o) const { return r != o.r ? r < o.r : g != o.g ? g < o.g : b < o.b; }
    // The weights add up to 10, so channels of 0 to 255 give 0 to 255; the division drops the
    // fraction: pure blue gives 25.
    int Luminance() const { return (r * 3 + g * 6 + b) / 10; }
};

class ScreenPicture
{
public:
    explicit ScreenPicture(DesktopProgram& desktop) : m_image(desktop.Grab()) {}

    bool Taken() const { return !m_image.Empty(); }
    int Width() const { return m_image.Width(); }
    int Height() const { return m_image.Height(); }
    // Black outside the picture.
    Rgb At(int x, int y) const
    {
        // A black pixel inside the picture gives the same answer, so only the bounds tell the two
        // apart.
        if (!m_image.Holds(x, y))
            return Rgb();
        const unsigned long rgb = m_image.At(x, y);
        // Red is not masked, so this relies on nothing above the low 24 bits: 0x123456 gives 18,
        // 52, 86.
        return Rgb{static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xff),
                   static_cast<int>(rgb & 0xff)};
    }

private:
    ScreenImage m_image;
};
