// A rectangle of the screen as the display showed it, eight bits of red, green and blue a
// pixel, read in the test's own process: starting a tool for each look at the screen costs
// more than the program under test does.
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ScreenImage
{
public:
    // Nothing: a rectangle the screen does not show.
    ScreenImage() = default;
    // Black pixels at x, y of the screen.
    ScreenImage(int x, int y, int width, int height)
        : m_x(x), m_y(y), m_width(std::max(width, 0)), m_height(std::max(height, 0)),
          m_rgb(static_cast<size_t>(m_width) * m_height * 3)
    {
    }

    bool Empty() const { return m_width == 0 || m_height == 0; }
    // The place on the screen; the positions below are the screen's too.
    int X() const { return m_x; }
    int Y() const { return m_y; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Holds(int x, int y) const
    {
        return x >= m_x && y >= m_y && x < m_x + m_width && y < m_y + m_height;
    }

    // 0xRRGGBB; only for a position the image holds.
    unsigned long At(int x, int y) const
    {
        const unsigned char* p = Pixel(x, y);
        return static_cast<unsigned long>(p[0]) << 16 | static_cast<unsigned long>(p[1]) << 8 |
               p[2];
    }
    // "#RRGGBB", as ImageMagick names a colour.
    static std::string Name(unsigned long rgb)
    {
        char name[8];
        std::snprintf(name, sizeof name, "#%06lX", rgb & 0xffffff);
        return name;
    }
    void Set(int x, int y, unsigned char red, unsigned char green, unsigned char blue)
    {
        unsigned char* p = &m_rgb[Offset(x, y)];
        p[0] = red;
        p[1] = green;
        p[2] = blue;
    }

    // Black pixels in the part of a rectangle that lies within bounds (the same four
    // numbers); empty when none of it does.
    static ScreenImage Overlap(int x, int y, int width, int height, int boundsX, int boundsY,
                               int boundsWidth, int boundsHeight)
    {
        const int left = std::max(x, boundsX);
        const int top = std::max(y, boundsY);
        const int right = std::min(x + width, boundsX + boundsWidth);
        const int bottom = std::min(y + height, boundsY + boundsHeight);
        if (right <= left || bottom <= top)
            return ScreenImage();
        return ScreenImage(left, top, right - left, bottom - top);
    }

    // The part of the image in a rectangle of the screen, cut to what the image holds.
    ScreenImage Part(int x, int y, int width, int height) const
    {
        ScreenImage part = Overlap(x, y, width, height, m_x, m_y, m_width, m_height);
        for (int row = part.m_y; row < part.m_y + part.m_height; ++row)
            std::copy_n(Pixel(part.m_x, row), size_t(part.m_width) * 3,
                        &part.m_rgb[part.Offset(part.m_x, row)]);
        return part;
    }

    // Equal for images of equal size and pixels, wherever on the screen they are.
    std::string Fingerprint() const
    {
        const std::string_view bytes(reinterpret_cast<const char*>(m_rgb.data()), m_rgb.size());
        return std::to_string(m_width) + "x" + std::to_string(m_height) + ":" +
               std::to_string(std::hash<std::string_view>()(bytes));
    }

    // A binary PPM (P6), which ImageMagick and tesseract read without decompressing;
    // false for an empty image or when the file cannot be written.
    bool WritePpm(const std::string& path) const
    {
        if (Empty())
            return false;
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file)
            return false;
        const bool written = std::fprintf(file, "P6\n%d %d\n255\n", m_width, m_height) > 0 &&
                             std::fwrite(m_rgb.data(), 1, m_rgb.size(), file) == m_rgb.size();
        return std::fclose(file) == 0 && written;
    }

private:
    size_t Offset(int x, int y) const
    {
        return (static_cast<size_t>(y - m_y) * m_width + (x - m_x)) * 3;
    }
    const unsigned char* Pixel(int x, int y) const { return &m_rgb[Offset(x, y)]; }

    int m_x = 0, m_y = 0, m_width = 0, m_height = 0;
    std::vector<unsigned char> m_rgb;
};
