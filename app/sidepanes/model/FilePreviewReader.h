// The text the file preview shows for a path: at most kCap bytes of the file, decoded
// as the compare views decode (byte-order marks, UTF-8, the 8-bit code page), with a
// last line saying when the file was cut. The path last read is remembered, and is
// read again only when its size or modification time changed since.
#pragma once

#include <wx/string.h>

#include <cstdint>

class FilePreviewReader
{
public:
    static constexpr std::uint64_t kCap = std::uint64_t(1) << 20;

    enum class Outcome
    {
        Read,    // text holds the file's text; the path is remembered
        Same,    // the remembered file, unchanged: text untouched
        NotAFile // no regular file at the path: text and remembered path untouched
    };

    Outcome Read(const wxString& path, wxString& text);
    // After the preview was cleared: the next path is read whatever it is.
    void Forget();
    const wxString& Path() const { return m_path; }
    // The bytes the last read took from its file.
    std::uint64_t BytesRead() const { return m_bytesRead; }

    // The file's bytes as text (NUL shown as the control picture U+2400, which the
    // text control cannot hold).
    static wxString Decode(const unsigned char* bytes, std::uint64_t size);

private:
    wxString m_path;
    std::int64_t m_size = -1;
    std::int64_t m_time = 0;
    std::uint64_t m_bytesRead = 0;
};
