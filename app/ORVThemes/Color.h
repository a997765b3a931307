// A colour of a theme: red, green and blue, and the colour's slot in the compare
// section's data-index table (see Compare).
#pragma once

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvThemes {

class Color
{
public:
    Color() = default;
    Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // A copy is a plain value: it has no data index of its own.
    Color(const Color& other);
    explicit Color(const std::string& text);

    // Copies the components only; a registered colour keeps its data index.
    Color& operator=(const Color& other);

    // "#RRGGBB" in any case; after the "#" white space is skipped and the hexadecimal
    // digits up to the first other character are read as one number whose low 24
    // bits are the colour ("#ABC" is 0x000ABC, "#12FF8000" is 0xFF8000). An empty
    // text, one without "#", one with no digit after it or one whose number does not
    // fit 32 bits gives black.
    void Set(const std::string& text);
    // The attribute's text, or black for a null attribute or one without a value.
    void Set(const xmlAttr* attribute);

    // "#" and six upper-case hexadecimal digits.
    std::string GetString() const;

    std::uint8_t Red() const { return red_; }
    std::uint8_t Green() const { return green_; }
    std::uint8_t Blue() const { return blue_; }

    // Each component times factor, truncated toward zero and clamped to 0..255.
    Color& operator*=(float factor);
    // The largest component as a percentage of 255.
    float GetLightness() const;
    // ((255 - weight) * own + weight * other) / 255 per component, rounded down.
    Color BlendTo(const Color& other, std::uint8_t weight) const;

    bool operator==(const Color& other) const;
    bool operator!=(const Color& other) const { return !(*this == other); }

    std::size_t GetDataIndex() const { return dataIndex_; }
    void SetDataIndex(std::size_t index) { dataIndex_ = index; }

private:
    std::uint8_t red_ = 0;
    std::uint8_t green_ = 0;
    std::uint8_t blue_ = 0;
    std::size_t dataIndex_ = 0;
};

} // namespace orvThemes
