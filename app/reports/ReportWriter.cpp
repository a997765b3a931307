#include "reports/ReportWriter.h"

#include "Config/NativePath.h"
#include "files/ShownName.h"
#include "platform/AtomicFile.h"
#include "reports/ClassicListReport.h"
#include "reports/ContextReport.h"
#include "reports/DifferenceSummary.h"
#include "reports/FolderListingReport.h"
#include "reports/OnePaneReport.h"
#include "reports/ReportHeaderFooter.h"
#include "reports/ReportOut.h"
#include "reports/ReportSettings.h"
#include "reports/SideBySideReport.h"
#include "reports/zdxReportSession.h"

#include <wx/intl.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kOnePane = 2;

bool IsFolderMode(int mode)
{
    return mode == 1 || mode == 2 || mode == 7;
}

bool IsTextMode(int mode)
{
    return mode == 3 || mode == 4;
}

// The file a report at path lands in: a link's target, so the link stays a link.
std::string TargetOf(const wxString& path)
{
    const std::string given(path.fn_str());
    char resolved[PATH_MAX];
    if (::access(given.c_str(), F_OK) == 0 && ::realpath(given.c_str(), resolved))
        return resolved;
    return given;
}

// Copies the old report into the replacement, so an append that fails leaves it.
bool CopyOld(const std::string& target, zdPlatform::ReplacementFile& file, std::string* error)
{
    const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return true;
        *error = "cannot read " + target + ": " + std::strerror(errno);
        return false;
    }
    char buffer[64 * 1024];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = "cannot read " + target + ": " + std::strerror(errno);
            ok = false;
        }
        if (n <= 0)
            break;
        if (!file.Write(buffer, static_cast<size_t>(n), error)) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    return ok;
}

void Header(const zdxReportSession& session, const stReportSettings& settings, ReportOut& out)
{
    const stHeaderFooterSet header =
        GetStrHeaderOrFooter(session, settings, 1, -1, kNoPageCount, 1);
    for (const stHeaderFooter& record : header.records)
        WriteHeaderFooterLine(out, record);
    if (!IsFolderMode(session.GetCompareMode()) && !settings.disableHeaderSeparator)
        out.Dashes(kReportWidth);
}

void Footer(const zdxReportSession& session, const stReportSettings& settings, int width,
            ReportOut& out)
{
    if (!settings.disableFooterSeparator)
        out.Dashes(width);
    WriteFooterLines(session, settings, out);
    if (settings.disableFooterSeparator)
        out.Dashes(width);
}

void TextBody(const zdxReportSession& session, const stReportSettings& settings,
              unsigned reportType, ReportOut& out)
{
    switch (settings.format) {
    case 0:
        SideBySideReport(session, out, session.GetCompareMode() == 4 ? 40 : 60, reportType);
        break;
    case 1:
        DifferencesInContext(session, settings, out, reportType);
        break;
    case kOnePane:
        OnlyForOneFrameResult(session, settings, out, reportType);
        break;
    default:
        SaveResToFile_Old(session, out, reportType);
        break;
    }
}

wxString Failure(const wxString& path, const std::string& reason)
{
    return wxString::Format(_("The report %s could not be written: %s"), ShownName(path),
                            ShownName(FromNativeBytes(reason)));
}

} // namespace

void WriteReport(const zdxReportSession& session, const stReportRequest& request,
                 const stReportSettings& settings, ReportOut& out)
{
    const int mode = session.GetCompareMode();
    const bool headerFooter = !request.noHeaderFooter && settings.format != kOnePane;
    if (headerFooter)
        Header(session, settings, out);
    int width = kReportWidth;
    if (IsFolderMode(mode)) {
        const stFolderListing listing =
            WriteFolderListing(*session.Folder(), request.reportType, out);
        // An empty result ends the report after its header.
        if (!listing.written)
            return;
        width = static_cast<int>(listing.header.length());
        if (!headerFooter && settings.format == kOnePane) {
            out.Dashes(width);
            out.LineEnd();
        }
    }
    if (IsTextMode(mode))
        TextBody(session, settings, request.reportType, out);
    if (headerFooter)
        Footer(session, settings, width, out);
    const wxString summary = GetDiffInfoString(session, false, 0);
    if (!summary.empty()) {
        out.Text(summary);
        // The rule under the summary starts a line of its own.
        if (!summary.EndsWith("\n"))
            out.Text("\n");
        out.Dashes(width);
    }
}

stReportOutcome SaveResToFile(const zdxReportSession& session, const stReportRequest& request,
                              const stReportSettings& settings)
{
    stReportOutcome outcome;
    const int mode = session.GetCompareMode();
    if (IsFolderMode(mode) && !session.Folder())
        return outcome;
    if (IsTextMode(mode) && !session.HasTextController())
        return outcome;
    if (request.path.empty()) {
        outcome.result = stReportOutcome::kFailed;
        outcome.message = Failure(request.path, "no file name");
        return outcome;
    }
    const std::string target = TargetOf(request.path);
    const mode_t permissions = zdPlatform::ReplacementMode(target);
    zdPlatform::ReplacementFile file(target);
    std::string error;
    outcome.result = stReportOutcome::kFailed;
    if (!file.Create(&error) || (request.append && !CopyOld(target, file, &error))) {
        outcome.message = Failure(request.path, error);
        return outcome;
    }
    ReportOut out(settings.unicode, [&file](const char* bytes, size_t length, std::string* why) {
        return file.Write(bytes, length, why);
    });
    if (request.append)
        out.LineEnd();
    WriteReport(session, request, settings, out);
    if (!out.Flush()) {
        outcome.stage = stReportOutcome::kClose;
        outcome.message = Failure(request.path, out.Error());
        return outcome;
    }
    if (!file.Commit(permissions, &error)) {
        outcome.message = Failure(request.path, error);
        return outcome;
    }
    outcome.result = stReportOutcome::kWritten;
    outcome.unmappable = out.Unmappable();
    return outcome;
}

wxString UnmappableNote(const stReportOutcome& outcome)
{
    if (outcome.unmappable <= 0)
        return wxString();
    return wxString::Format(
        _("%lld characters could not be written in ISO 8859-1 and were written as \"?\"."),
        outcome.unmappable);
}
