#include "reports/ReportLines.h"

#include <cwchar>
#include <wx/strconv.h>

namespace {

bool WriteAll(wxFile& file, const char* bytes, size_t count)
{
    return count != 0 && file.Write(bytes, count) == count;
}

} // namespace

bool EncodeReportText(const wchar_t* text, int unicode, std::string& bytes, long long* unmappable)
{
    return EncodeReportText(text, wcslen(text), unicode, bytes, unmappable);
}

bool EncodeReportText(const wchar_t* text, size_t length, int unicode, std::string& bytes,
                      long long* unmappable)
{
    if (unicode) {
        if (length == 0)
            return true;
        size_t written = 0;
        const wxCharBuffer utf8 = wxConvUTF8.cWC2MB(text, length, &written);
        if (!utf8.data() || written == wxCONV_FAILED)
            return false;
        bytes.append(utf8.data(), written);
        return true;
    }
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
    if (!EncodeReportText(text, unicode, bytes))
        return 0;
    return WriteAll(*file, bytes.data(), bytes.size()) ? 1 : 0;
}
