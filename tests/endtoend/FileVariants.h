// The forms a text file takes on disk as other editors write it: an encoding made by
// iconv, with or without a byte-order mark, CR LF line ends, no final line end.
#pragma once

#include "support/Iconv.h"

#include <string>

struct FileVariant
{
    const char* name;
    const char* encoding; // iconv's name
    bool bom = false;
    bool crlf = false;
    bool noFinalLineEnd = false;
};

inline const FileVariant kFileVariants[] = {
    {"Utf8", "UTF-8"},
    {"Utf8Bom", "UTF-8", true},
    {"Utf8CrLf", "UTF-8", false, true},
    {"Utf8NoFinalLineEnd", "UTF-8", false, false, true},
    {"Utf16LeBom", "UTF-16LE", true},
    {"Utf16BeBom", "UTF-16BE", true},
    {"Utf16LeBomCrLf", "UTF-16LE", true, true},
    {"Windows1252", "WINDOWS-1252"},
    {"Windows1252CrLfNoFinalLineEnd", "WINDOWS-1252", false, true, true},
};

// The text (UTF-8, LF line ends) with the variant's line ends, in UTF-8.
inline std::string WithLineEnds(const FileVariant& variant, std::string text)
{
    if (variant.noFinalLineEnd && !text.empty() && text.back() == '\n')
        text.pop_back();
    if (!variant.crlf)
        return text;
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// The bytes of the text (UTF-8, the variant's line ends) in the variant's encoding.
inline std::string EncodeLines(const FileVariant& variant, const std::string& lines)
{
    const std::string bytes =
        std::string(variant.encoding) == "UTF-8" ? lines : Iconv(lines, "UTF-8", variant.encoding);
    if (!variant.bom)
        return bytes;
    const std::string encoding = variant.encoding;
    const std::string mark = encoding == "UTF-16LE"   ? std::string("\xFF\xFE")
                             : encoding == "UTF-16BE" ? std::string("\xFE\xFF")
                                                      : std::string("\xEF\xBB\xBF");
    return mark + bytes;
}

// The bytes of the text (UTF-8, LF line ends) in the variant's form.
inline std::string Encode(const FileVariant& variant, const std::string& text)
{
    return EncodeLines(variant, WithLineEnds(variant, text));
}
