// A picture of the whole screen as the display shows it, pixel by pixel.
#pragma once

#include "support/DesktopProgram.h"

#include <fstream>
#include <string>
#include <vector>

struct Rgb
{
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
    bool operator<(const Rgb& o) const { return r != o.r ? r < o.r : g != o.g ? g < o.g : b < o.b; }
    int Luminance() const { return (r * 3 + g * 6 + b) / 10; }
};

class ScreenPicture
{
public:
    explicit ScreenPicture(DesktopProgram& desktop)
    {
        const std::string ppm = desktop.TempFolder() + "/screen-picture.ppm";
        desktop.Tool({"import", "-window", "root", "-depth", "8", ppm});
        std::ifstream in(ppm, std::ios::binary);
        std::string magic;
        int depth = 0;
        in >> magic >> m_width >> m_height >> depth;
        in.get();
        if (magic != "P6" || depth != 255 || m_width <= 0 || m_height <= 0) {
            m_width = m_height = 0;
            return;
        }
        m_pixels.resize(static_cast<size_t>(m_width) * m_height * 3);
        in.read(reinterpret_cast<char*>(m_pixels.data()),
                static_cast<std::streamsize>(m_pixels.size()));
        if (!in)
            m_width = m_height = 0;
    }

    bool Taken() const { return m_width > 0; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Black outside the picture.
    Rgb At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return Rgb();
        const size_t at = (static_cast<size_t>(y) * m_width + x) * 3;
        return Rgb{m_pixels[at], m_pixels[at + 1], m_pixels[at + 2]};
    }

private:
    int m_width = 0, m_height = 0;
    std::vector<unsigned char> m_pixels;
};
