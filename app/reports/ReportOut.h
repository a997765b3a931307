// The stream a report is written through: each piece in the report's encoding, CR LF
// line ends, separator lines. Bytes gather in a small buffer that goes to the sink
// when full and at Flush, so the memory a report takes does not grow with its size.
// The first failure is kept and every later piece dropped.
#pragma once

#include <functional>
#include <string>
#include <wx/string.h>

class ReportOut
{
public:
    // Writes length bytes; false with the reason in *error when it could not.
    using Sink = std::function<bool(const char* bytes, size_t length, std::string* error)>;

    ReportOut(bool unicode, Sink sink);
    ReportOut(const ReportOut&) = delete;
    ReportOut& operator=(const ReportOut&) = delete;

    // An empty text writes nothing.
    void Text(const wxString& text);
    void Text(const wchar_t* text, size_t length);
    void LineEnd();
    void Line(const wxString& text)
    {
        Text(text);
        LineEnd();
    }
    // A separator: count "-" and CR LF; nothing for a count of 0 or less.
    void Dashes(int count);
    // Raw bytes, whatever the encoding.
    void Bytes(const char* bytes, size_t length);
    // Text already in the report's encoding, unmappable of its characters written as
    // "?"; an empty text writes nothing.
    void Encoded(const char* bytes, size_t length, long long unmappable);
    // The encoding: UTF-8, else ISO 8859-1.
    bool Unicode() const { return m_unicode; }
    // Hands the buffered bytes to the sink; false once anything failed.
    bool Flush();

    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    // Characters written as "?" because the single-byte encoding lacks them.
    long long Unmappable() const { return m_unmappable; }

private:
    void Fail(const std::string& reason);

    bool m_unicode;
    Sink m_sink;
    std::string m_buffer;
    std::string m_error;
    long long m_unmappable = 0;
};
