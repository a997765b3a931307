/*
 * Converts theme colours between "#RRGGBB" text and three bytes, and scales, blends and compares
 * them. Reading goes from Set through ReadHex, and text that cannot be read ends as black instead
 * of an error. The data index stays out of copying, assignment and comparison, since it belongs to
 * the object and not to its value.
 */
#include "ORVThemes/Color.h"

#include "ORVThemes/ThemeXml.h"

#include <algorithm>
#include <cstdio>

namespace orvThemes {
namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Any other character gives -1, which ends the digit loop in ReadHex.
    return -1;
}

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The number a hexadecimal stream extraction reads after the "#"; false when no
// digit is there or the number does not fit 32 bits.
bool ReadHex(const std::string& text, std::uint32_t& value)
{
    // Starts behind the "#", which the caller has already checked.
    size_t i = 1;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    std::uint64_t number = 0;
    size_t digits = 0;
    for (; i < text.size() && HexDigit(text[i]) >= 0; ++i, ++digits) {
        number = number * 16 + static_cast<unsigned>(HexDigit(text[i]));
        // Checked after each digit, so number is at most 32 bits wide before the next
        // multiplication and the 64-bit arithmetic cannot overflow. Leading zeros are harmless.
        if (number > UINT32_MAX)
            return false;
    }
    value = static_cast<std::uint32_t>(number);
    return digits > 0;
}

std::uint8_t Clamped(float value)
{
    // Written as a negation so that NaN also gives 0; converting NaN to an integer would be
    // undefined.
    if (!(value > 0.0f))
        return 0;
    return value >= 255.0f ? 255 : static_cast<std::uint8_t>(value);
}

} // namespace

Color::Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    : red_(red), green_(green), blue_(blue)
{
}

Color::Color(const Color& other) : red_(other.red_), green_(other.green_), blue_(other.blue_) {}

Color::Color(const std::string& text)
{
    Set(text);
}

Color& Color::operator=(const Color& other)
{
    red_ = other.red_;
    green_ = other.green_;
    blue_ = other.blue_;
    return *this;
}

void Color::Set(const std::string& text)
{
    std::uint32_t value = 0;
    if (text.empty() || text[0] != '#' || !ReadHex(text, value))
        value = 0;
    // The casts keep the low byte of each shift: "#12FF8000" gives 0x12FF, cut to red 0xFF, then
    // green 0x80 and blue 0x00.
    red_ = static_cast<std::uint8_t>(value >> 16);
    green_ = static_cast<std::uint8_t>(value >> 8);
    blue_ = static_cast<std::uint8_t>(value);
}

void Color::Set(const xmlAttr* attribute)
{
    if (!attribute || !attribute->children) {
        *this = Color();
        return;
    }
    Set(AttributeText(attribute));
}

std::string Color::GetString() const
{
    // Room for "#", six digits and the terminating NUL.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", red_, green_, blue_);
    return text;
}

Color& Color::operator*=(float factor)
{
    red_ = Clamped(red_ * factor);
    green_ = Clamped(green_ * factor);
    blue_ = Clamped(blue_ * factor);
    return *this;
}

float Color::GetLightness() const
{
    // Dividing by 2.55 maps 255 to 100; a largest component of 51 gives about 20.
    return std::max({red_, green_, blue_}) / 2.55f;
}

Color Color::BlendTo(const Color& other, std::uint8_t weight) const
{
    const auto mix = [weight](unsigned own, unsigned theirs) {
        // Weight 0 keeps the own colour and 255 gives the other one. Own 100, other 200 and weight
        // 128 give 38300 / 255, so 150.
        return static_cast<std::uint8_t>(((255u - weight) * own + weight * theirs) / 255u);
    };
    return Color(mix(red_, other.red_), mix(green_, other.green_), mix(blue_, other.blue_));
}

bool Color::operator==(const Color& other) const
{
    return red_ == other.red_ && green_ == other.green_ && blue_ == other.blue_;
}

} // namespace orvThemes
