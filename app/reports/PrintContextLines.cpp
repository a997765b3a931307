/*
 * Runs the context report into a memory buffer instead of a file, then cuts the buffer at its CR
 * LF pairs and decodes each piece as UTF-8.
 */
#include "reports/PrintContextLines.h"

#include "reports/ContextReport.h"
#include "reports/ReportOut.h"
#include "reports/ReportSettings.h"
#include "reports/zdxReportSession.h"

#include <string>

std::vector<wxString> DifferencesInContextLines(const zdxReportSession& session,
                                                const stReportSettings& settings)
{
    std::string bytes;
    {
        ReportOut out(true, [&bytes](const char* data, size_t length, std::string*) {
            bytes.append(data, length);
            return true;
        });
        DifferencesInContext(session, settings, out, static_cast<unsigned>(session.GetShowMode()));
        // Pushes what the writer still buffers into bytes before the splitting starts.
        out.Flush();
    }
    std::vector<wxString> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        lines.push_back(wxString::FromUTF8(bytes.data() + start, end - start));
        // Empty lines are kept, but a final CR LF adds none. Without one, start passes the end and
        // the loop stops.
        start = end + 2;
    }
    return lines;
}
