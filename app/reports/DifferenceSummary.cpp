/*
 * Puts the outcome of a comparison into words, in two forms. GetDiffInfoString builds the full
 * summary: folder modes print lines from an array of counters through SetDiffInfo, while text
 * modes go through TextSummary and PairBlock, which count the change blocks with CountPair.
 * ShowDiffInfo builds a shorter text that has folder counts but no line counts for text files.
 * Both start from the session's compare mode, and both give way to a single message when the files
 * cannot be opened.
 */
#include "reports/DifferenceSummary.h"

#include "files/RemotePathForms.h"
#include "files/ShownName.h"
#include "files/UrlUserInfo.h"
#include "reports/zdxReportSession.h"
#include "services/zdxResult.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace {

// Of these, mode 2 is the 3-way comparison; modes 1 and 7 print two columns.
bool IsFolderMode(int mode)
{
    return mode == 1 || mode == 2 || mode == 7;
}

bool IsBinaryMode(int mode)
{
    return mode == 5 || mode == 6;
}

wxString Number(long long value)
{
    return wxString::Format("%lld", value);
}

// A folder side's path when it names a folder, or, less one trailing "/", a file; a
// server's folder by its address, without any user information.
wxString FolderSidePath(const wxString& path)
{
    // Tested before the disk is asked, since an address is not a local path that the checks below
    // could find.
    if (IsRemoteAddress(path))
        return StripUrlUserInfo(path, true);
    if (wxFileName::DirExists(path))
        return path;
    // A file can arrive written like a folder: "/a/b.zip/" is looked up as "/a/b.zip". If neither
    // form exists the result is empty, and the name line shows its label alone.
    wxString file = path;
    if (file.EndsWith("/"))
        file.RemoveLast();
    return wxFileName::FileExists(file) ? file : wxString();
}

wxString NameLines(const zdxReportSession& session, bool withColonBlank)
{
    const bool folders = IsFolderMode(session.GetCompareMode());
    const wxString folderLabels[3] = {_("First folder name:"), _("Second folder name:"),
                                      _("Third folder name:")};
    const wxString fileLabels[3] = {_("First file name:"), _("Second file name:"),
                                    _("Third file name:")};
    wxString text;
    for (int side = 1; side <= 3; ++side) {
        if (!session.HasPath(side))
            continue;
        // Sides without a path are skipped, but the others keep their own labels: with sides 2 and
        // 3 only, the list starts at "Second".
        text << (folders ? folderLabels : fileLabels)[side - 1];
        if (withColonBlank)
            text << " ";
        const wxString path = session.GetPath(side);
        text << ShownName(folders ? FolderSidePath(path) : path) << "\n";
    }
    return text;
}

// The second argument of SetDiffInfo is the first index of a group of three counters, one per
// side: 9 reads 9 to 11. The one-sided lines read a single counter, 0, 1 or 2. Groups that are all
// zero leave no line.
wxString FolderFileLines(const zdxReportSession& session, const int* counters)
{
    const bool threeWay = session.GetCompareMode() == 2;
    wxString text;
    text << SetDiffInfo(counters, 9, _("Identical Files"), 0, false, false, threeWay);
    text << SetDiffInfo(counters, 0, _("Different"), 0, true, false, threeWay);
    // The judging counts same-time pairs whose bytes differ in 27-29; 15-17 stay empty.
    text << SetDiffInfo(counters, 27, _("Same Time, but Different Content"), 0, false, false,
                        threeWay);
    if (session.HasPath(1))
        text << SetDiffInfo(counters, 0, _("First only Directory"), 0, false, true, threeWay);
    if (session.HasPath(2))
        text << SetDiffInfo(counters, 1, _("Second only"), 0, false, true, threeWay);
    if (threeWay && session.HasPath(3))
        text << SetDiffInfo(counters, 2, _("Third Only"), 0, false, true, threeWay);
    return text;
}

// Folder counters repeat the layout of the file counters 30 places further on, so identical
// folders are read from 39 to 41. The highest index read is 30 + 24 + 2 = 56, which means the
// array needs at least 57 entries.
wxString FolderDirectoryLines(const zdxReportSession& session, const int* counters)
{
    const bool threeWay = session.GetCompareMode() == 2;
    wxString text;
    text << "\n" << _("Directories:") << "\n";
    if (session.IsFolderRecursive())
        text << _("recursive") << "\n";
    text << SetDiffInfo(counters, 9, _("Identical Directories"), 30, false, false, threeWay);
    // Folders held on both sides only: 42-44 count one-sided folders too, which have
    // lines of their own.
    text << SetDiffInfo(counters, 24, _("Different Directories"), 30, false, false, threeWay);
    text << SetDiffInfo(counters, 18, _("Same Name, Content Not Compared"), 30, false, false,
                        threeWay);
    if (session.HasPath(1))
        text << SetDiffInfo(counters, 0, _("First Only Directory"), 30, false, true, threeWay);
    if (session.HasPath(2))
        text << SetDiffInfo(counters, 1, _("Second Only Directory"), 30, false, true, threeWay);
    if (threeWay && session.HasPath(3))
        text << SetDiffInfo(counters, 2, _("Third Only Directory"), 30, false, true, threeWay);
    return text;
}

// Counts of a run that could not read everything are short: the summary says why.
wxString FolderFailureLines(const zdxReportSession& session)
{
    const wxString failure = session.FolderRunFailure();
    return failure.empty() ? wxString() : "\n" + failure + "\n";
}

// Why a comparison of the sides from first to last was cut short; empty when it ran.
wxString FailureReason(const zdxReportSession& session, int resultCode, int first, int last)
{
    // The order matters: an interruption or lack of memory hides the messages about single sides,
    // which are collected only when neither applies.
    if (session.IsAborted())
        return _("Comparison interrupted");
    if (resultCode == kSummaryOutOfMemory)
        return _("Out of memory! The application could not compare these files.");
    wxString text;
    for (int side = first; side <= last; ++side)
        if (!session.IsRetrieved(side))
            text << session.GetPath(side)
                 << _(" could not be retrieved due to connection time out.");
    return text;
}

// Why a comparison of the sides from first to last gave no result.
wxString FailureText(const zdxReportSession& session, int resultCode, int first, int last)
{
    const wxString reason = FailureReason(session, resultCode, first, last);
    return reason.empty() ? _("Nothing to compare") : reason;
}

// The pair block of pair 1 (files 1-2) or 2 (files 2-3); false when the summary ends
// with it (the comparison did not take place).
bool PairBlock(const zdxReportSession& session, int pair, int resultCode, int reportType,
               wxString& text)
{
    const int x = pair == 1 ? 1 : 2;
    const int y = x + 1;
    text << (pair == 1 ? _("Summary for 1 <--> 2:\n") : _("Summary for 2 <--> 3:\n"));
    // A pair without a result counts as zero blocks, the same as a pair without differences, so
    // the branch below has to tell the two apart.
    const stPairCounts counts = CountPair(session.PairResult(pair));
    if (counts.blocks == 0) {
        const int linesX = session.RealLineCount(x);
        const int linesY = session.RealLineCount(y);
        // Files whose every difference the ignore options hide have no block either,
        // whatever their line counts: only a pair left without a result or a comparison
        // cut short says why.
        const bool compared =
            session.PairResult(pair) && FailureReason(session, resultCode, x, y).empty();
        // For example, files of 120 and 100 lines whose differences are all ignored have a result
        // and no failure reason, so they are called identical. Without a result the same counts
        // give the reason followed by both line counts, and the summary ends.
        if (linesX != linesY && !compared) {
            text << FailureText(session, resultCode, x, y) << "\n"
                 << (x == 1 ? _(" Lines count in the first file  ")
                            : _(" Lines count in the second file  "))
                 << linesX << "\n"
                 << (y == 2 ? _(" Lines count in the second file  ")
                            : _(" Lines count in the third file  "))
                 << linesY;
            return false;
        }
        text << _("The files are identical\n");
    }
    // Report type 1 leaves out the matching count and type 2 the difference counts; type 0 prints
    // both on one line.
    if (reportType != 1) {
        const zdxReportRows* rows = session.Rows();
        if (rows && rows->Inited()) {
            const int matching = rows->ShownCount(pair == 1 ? 0 : 3, 2);
            text << matching << (matching < 2 ? " line match   " : " lines match   ");
        } else {
            text << "N/A"
                 << " line match   ";
        }
    }
    // The wording of the lines follows the second number only: 1 block with 4 and 1 lines reads "1
    // block diff   4 : 1 line diff".
    if (reportType != 2)
        text << Number(counts.blocks) << (counts.blocks < 2 ? " block diff   " : " blocks diff   ")
             << Number(counts.linesA) << " : " << Number(counts.linesB)
             << (counts.linesB < 2 ? " line diff" : " lines diff");
    return true;
}

wxString TextSummary(const zdxReportSession& session, int resultCode, int reportType)
{
    if (!session.AllIsHere())
        return FailureText(session, resultCode, 1, 3);
    // A side takes part only when it has a path and its file is loaded, so a path alone does not
    // make a pair.
    auto takesPart = [&](int side) { return session.HasPath(side) && session.IsFileLoaded(side); };
    const bool pair12 = takesPart(1) && takesPart(2);
    const bool pair23 = takesPart(2) && takesPart(3);
    // Files 1 and 3 are not compared with each other, so having just these two gives a message of
    // its own; with fewer files the text stays empty.
    if (!pair12 && !pair23)
        return takesPart(1) && takesPart(3) ? _("Incompatible compare pair") : wxString();
    wxString text;
    if (pair12) {
        text << "\n";
        // When pair 1-2 could not be compared, its failure text closes the summary and pair 2-3 is
        // not reported.
        if (!PairBlock(session, 1, resultCode, reportType, text))
            return text;
    }
    text << "\n"
         << " "
         << "\n";
    if (pair23)
        PairBlock(session, 2, resultCode, reportType, text);
    return text;
}

} // namespace

// Sums up the blocks that are not ignored; a null list gives zeros. Kind 'a' adds lines to the
// second side only, 'd' to the first only and 'c' to both.
stPairCounts CountPair(const zdxResult* list)
{
    stPairCounts counts;
    if (!list)
        return counts;
    for (const change_info* block = list->GetList(0); block; block = block->m_next) {
        if (block->IsIgnored())
            continue;
        ++counts.blocks;
        if (block->m_kind == 'a' || block->m_kind == 'c')
            counts.linesB += block->m_last1 - block->m_first1 + 1;
        if (block->m_kind == 'd' || block->m_kind == 'c')
            counts.linesA += block->m_last0 - block->m_first0 + 1;
    }
    return counts;
}

wxString ReportTypeName(int reportType)
{
    switch (reportType) {
    case 0:
        return _("All (Matching and Differences)");
    case 1:
        return _("Just Differences");
    case 2:
        return _("Just Matching");
    default:
        return _("Unknown");
    }
}

// Formats one line of counters, or nothing when the counters are missing or zero. single takes
// precedence over newerAndOlder, and newerAndOlder ignores base and n because it reads the fixed
// entries 3 to 8.
wxString SetDiffInfo(const int* counters, int n, const wxString& label, int base,
                     bool newerAndOlder, bool single, bool threeWay)
{
    if (!counters)
        return wxString();
    long long a = 0;
    long long b = 0;
    long long c = 0;
    if (single) {
        a = counters[base + n];
    } else if (newerAndOlder) {
        // Each side's total joins two counters three places apart. With 2 and 1 in entries 3 and
        // 6, and 0 and 4 in entries 4 and 7, a two-sided line ends in "3  4". Widening before the
        // addition keeps large counts from overflowing int.
        a = static_cast<long long>(counters[3]) + counters[6];
        b = static_cast<long long>(counters[4]) + counters[7];
        c = static_cast<long long>(counters[5]) + counters[8];
    } else {
        a = counters[base + n];
        b = counters[base + n + 1];
        c = counters[base + n + 2];
    }
    // The third value is part of this test in two-sided modes too, although only 3-way lines print
    // it.
    if (a == 0 && b == 0 && c == 0)
        return wxString();
    wxString line;
    line << label << ": " << Number(a);
    if (!single) {
        line << "  " << Number(b);
        if (threeWay)
            line << "  " << Number(c);
    }
    return line << "\n";
}

// resultCode matters only for text comparisons, where it can explain a missing result. Binary
// modes get no report type and no counts, so their text is just the names, if these are asked for.
wxString GetDiffInfoString(const zdxReportSession& session, bool withNames, int resultCode)
{
    const int mode = session.GetCompareMode();
    const int reportType = session.GetShowMode();
    wxString text;
    if (withNames)
        text << NameLines(session, true);
    if (!IsBinaryMode(mode))
        text << _("Report type:") << ReportTypeName(reportType) << "\n"
             << " "
             << "\n";
    if (IsFolderMode(mode)) {
        const int* counters = session.FolderCounters();
        text << "\n" << _("Files:") << "\n" << FolderFileLines(session, counters);
        text << "\n"
             << " "
             << "\n"
             << FolderDirectoryLines(session, counters) << FolderFailureLines(session);
    } else if ((mode == 3 || mode == 4) && session.HasTextController()) {
        text << TextSummary(session, resultCode, reportType);
    }
    // Replaces everything collected so far, names included.
    if (session.CannotOpen())
        return _("Cannot Open File(s)");
    return text;
}

// The short form: a binary comparison ends after the summary heading, a 3-way text comparison
// before it, and a 2-way one has the heading without counts. Only folder modes go on to print
// their counters.
wxString ShowDiffInfo(const zdxReportSession& session)
{
    if (session.CannotOpen())
        return _("Cannot Open File(s)");
    const int mode = session.GetCompareMode();
    wxString text = NameLines(session, false);
    text << "\n";
    if (IsBinaryMode(mode))
        return text << _("Summary:\n") << "\n";
    const int reportType = session.GetShowMode();
    text << _("Report type:") << "\n"
         << (reportType >= 0 && reportType <= 2 ? ReportTypeName(reportType) : wxString("Unknown"))
         << "\n"
         << "\n";
    if (mode == 4)
        return text;
    text << _("Summary:\n") << "\n";
    if (IsFolderMode(mode)) {
        const int* counters = session.FolderCounters();
        text << "\n"
             << _("Files:") << "\n"
             << FolderFileLines(session, counters) << FolderDirectoryLines(session, counters)
             << FolderFailureLines(session);
    }
    return text;
}
