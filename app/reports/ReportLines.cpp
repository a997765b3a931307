/*
 * Converts wide text to the report's bytes and writes them to an open file. Both EncodeReportText
 * forms append to the caller's string, so pieces can gather in one buffer; ReportOut uses the form
 * with a length that way, while the WriteResFile functions write one piece per call.
 */
#include "reports/ReportLines.h"

#include <cwchar>

namespace {

// A count of 0 is reported as failure; WriteResFile answers an empty text before it gets here.
bool WriteAll(wxFile& file, const char* bytes, size_t count)
{
    return count != 0 && file.Write(bytes, count) == count;
}

// The characters as UTF-8, whatever the locale; false for a code that is no character
// (a surrogate or beyond U+10FFFF), with nothing appended.
bool AppendUtf8(const wchar_t* text, size_t length, std::string& bytes)
{
    const size_t start = bytes.size();
    // Room for the longest case, four bytes a character, is made first and cut back at the end.
    // The pointer below is taken after the resize because that may move the storage.
    bytes.resize(start + 4 * length);
    char* out = &bytes[0] + start;
    for (size_t i = 0; i < length; ++i) {
        const auto code = static_cast<unsigned long>(text[i]);
        // U+00E9 takes the two-byte branch: 0xC0 | 3 is C3 and 0x80 | 0x29 is A9.
        if (code < 0x80) {
            *out++ = static_cast<char>(code);
        } else if (code < 0x800) {
            *out++ = static_cast<char>(0xC0 | (code >> 6));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000 && (code < 0xD800 || code > 0xDFFF)) {
            *out++ = static_cast<char>(0xE0 | (code >> 12));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code >= 0x10000 && code <= 0x10FFFF) {
            *out++ = static_cast<char>(0xF0 | (code >> 18));
            *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // Drops the bytes of this call only; what the caller had gathered before stays.
            bytes.resize(start);
            return false;
        }
    }
    bytes.resize(static_cast<size_t>(out - bytes.data()));
    return true;
}

} // namespace

bool EncodeReportText(const wchar_t* text, int unicode, std::string& bytes, long long* unmappable)
{
    return EncodeReportText(text, wcslen(text), unicode, bytes, unmappable);
}

bool EncodeReportText(const wchar_t* text, size_t length, int unicode, std::string& bytes,
                      long long* unmappable)
{
    if (unicode)
        return AppendUtf8(text, length, bytes);
    // A character the single-byte encoding lacks becomes "?", never the low 8 bits of
    // its code, which would stand for another character.
    for (size_t i = 0; i < length; ++i) {
        const auto code = static_cast<unsigned long>(text[i]);
        if (code <= 0xFF) {
            bytes.push_back(static_cast<char>(code));
        } else {
            bytes.push_back('?');
            if (unmappable)
                ++*unmappable;
        }
    }
    return true;
}

int WriteResFile(wxFile* file, const wxString& text, int lineEnd, int unicode)
{
    if (text.empty())
        return 1;
    return WriteResFileT(file, text.wc_str(), lineEnd, unicode);
}

int WriteResFileT(wxFile* file, const wchar_t* text, int lineEnd, int unicode)
{
    if (!text || !file || !file->IsOpened())
        return 0;
    if (lineEnd)
        return WriteAll(*file, "\r\n", 2) ? 1 : 0;
    std::string bytes;
    // Conversion is complete before the first byte is written, so a text that cannot be converted
    // leaves the file as it was.
    if (!EncodeReportText(text, unicode, bytes))
        return 0;
    return WriteAll(*file, bytes.data(), bytes.size()) ? 1 : 0;
}
