#include "reports/ReportLines.h"

#include <string>
#include <wx/strconv.h>

namespace {

std::string SingleBytes(const wchar_t* text)
{
    std::string bytes;
    for (; *text; ++text)
        bytes.push_back(static_cast<char>(static_cast<unsigned char>(*text & 0xFF)));
    return bytes;
}

bool WriteAll(wxFile& file, const char* bytes, size_t count)
{
    return count != 0 && file.Write(bytes, count) == count;
}

} // namespace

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
    if (unicode) {
        const wxCharBuffer utf8 = wxConvUTF8.cWC2MB(text);
        return utf8.data() && WriteAll(*file, utf8.data(), utf8.length()) ? 1 : 0;
    }
    const std::string bytes = SingleBytes(text);
    return WriteAll(*file, bytes.data(), bytes.size()) ? 1 : 0;
}
