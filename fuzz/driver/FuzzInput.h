// What the fuzz targets share: a failed property stops the run, and the input is
// taken apart into numbers and texts from its front.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// A failed property names itself and stops the run.
inline void FailUnless(bool condition, const char* text, const char* file, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, text);
    std::abort();
}
#define FUZZ_CHECK(condition) FailUnless((condition), #condition, __FILE__, __LINE__)

// UTF-8 when the bytes are, else every byte one character, so any byte value reaches
// the code under test.
inline wxString TextOf(const std::string& bytes)
{
    const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    return text.empty() && !bytes.empty() ? wxString(bytes.data(), wxConvISO8859_1, bytes.size())
                                          : text;
}

class FuzzInput
{
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size)
    {
    }

    bool Empty() const { return at_ >= bytes_.size(); }

    // The next byte; 0 past the end.
    std::uint8_t Byte() { return Empty() ? 0 : static_cast<std::uint8_t>(bytes_[at_++]); }

    // The next four bytes, little-endian.
    std::uint32_t Word()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= static_cast<std::uint32_t>(Byte()) << shift;
        return value;
    }

    // The bytes up to the next separator (dropped), or the rest.
    std::string Field(char separator = '\n')
    {
        const std::size_t end = std::min(bytes_.find(separator, at_), bytes_.size());
        const std::string field =
            bytes_.substr(std::min(at_, bytes_.size()), end - std::min(at_, end));
        at_ = end + 1;
        return field;
    }

    std::string Rest()
    {
        const std::string rest = Empty() ? std::string() : bytes_.substr(at_);
        at_ = bytes_.size();
        return rest;
    }

private:
    std::string bytes_;
    std::size_t at_ = 0;
};
