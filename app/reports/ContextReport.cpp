/*
 * Turns aligned rows into hunks of differing lines with a little matching context.
 * DifferencesInContext writes the file lines and then runs one PairWalk for each pair it can show.
 * The walk classifies row after row; once it is past the last hunk, Measure looks ahead for the
 * next one. The measured line counts go into the hunk header, and the measured end rows decide
 * which matching lines are printed.
 */
#include "reports/ContextReport.h"

#include "reports/ReportDates.h"
#include "reports/ReportNameText.h"
#include "reports/ReportOut.h"
#include "reports/ReportSettings.h"
#include "reports/ReportText.h"
#include "reports/zdxReportSession.h"

#include <wx/filename.h>

namespace {

bool IsContextDifference(int type)
{
    return type >= 1 && type <= 4;
}

bool IsPadding(int type)
{
    return type >= 2 && type <= 4;
}

// Kind of a pair's row (0 matching, 1 both, 2 second side only, 3 first side only, 4
// neither, 5 and 6 their relational forms) and which side waits (1 first, 2 second).
struct RowKind
{
    int kind = 0;
    // Tested as bits by Run: 1 keeps the first side on its row, 2 the second.
    int hold = 0;
};

// Shapes that are not listed fall through to matching: outside relation-lines mode, type 1
// opposite type 0 is kind 0. In pair 1 a first type above 4 is matching whatever the second one
// is.
RowKind Classify(bool firstPair, bool relational, int tF, int tS, int sF, int sS)
{
    const bool matching = firstPair ? (tF > 4 || (tF == 0 && tS == 0))
                                    : (!IsContextDifference(tF) && !IsContextDifference(tS));
    if (matching)
        return {0, 0};
    if (tF == 1 && tS == 1)
        return {1, 0};
    if (IsPadding(tF) && tS == 1)
        return {2, 0};
    if (tF == 1 && IsPadding(tS))
        return {3, 0};
    if (IsPadding(tF) && IsPadding(tS))
        return {4, 0};
    if (relational) {
        if (tF == 1 && tS == 0 && (sF == 'c' || sF == 'd') && sS == 'e')
            return {6, 0};
        if (tF == 0 && tS == 1 && sF == 'b' && (sS == 'a' || sS == 'c'))
            return {5, 0};
        // Only these one-sided forms, with letter 0 on the matching side, make that side wait.
        // From first row 5 and second row 3, hold 2 leads to 6 and 3 in the next round.
        if (tF == 1 && tS == 0 && (sF == 'd' || sF == 'c') && sS == 0)
            return {3, 2};
        if (tF == 0 && tS == 1 && sF == 0 && (sS == 'a' || sS == 'c'))
            return {2, 1};
    }
    return {0, 0};
}

class PairWalk
{
public:
    PairWalk(const zdxReportSession& session, ReportOut& out, unsigned showMode, int pair)
        : m_session(session), m_rows(*session.Rows()), m_out(out), m_showMode(showMode),
          m_pair(pair), m_first(pair == 1 ? 0 : 2), m_second(pair == 1 ? 1 : 3),
          m_form(ReportTextForm(session))
    {
    }

    void Run()
    {
        const int countF = m_rows.ShownCount(m_first, 0);
        const int countS = m_rows.ShownCount(m_second, 0);
        const bool relational = m_session.IsRelationLinesMode() && m_rows.Inited();
        int rowF = 0;
        int rowS = 0;
        int hold = 0;
        for (;;) {
            // Both rows start at 0 and must reach 1 before the first read.
            if (!(hold & 1) || rowF == 0)
                ++rowF;
            if (!(hold & 2) || rowS == 0)
                ++rowS;
            // One side may run past its last row while the other still has rows; the walk ends
            // when both have.
            if ((rowF > countF && rowS > countS) || m_out.Failed())
                return;
            const int tF = m_rows.GetDiff(m_first, rowF);
            const int tS = m_rows.GetDiff(m_second, rowS);
            const RowKind row =
                Classify(m_pair == 1, relational, tF, tS, m_rows.GetSymb(m_first, rowF),
                         m_rows.GetSymb(m_second, rowS));
            // Show mode 1 leaves out matching rows and mode 2 differing ones; hidden rows are
            // still classified and measured, so the position stays right.
            const bool shown = row.kind == 0 ? m_showMode != 1 : m_showMode != 2;
            // A new hunk is sought only when both sides have left the last one; otherwise the same
            // differences would be measured twice.
            if (rowF > m_endF && rowS > m_endS)
                Measure(rowF, rowS, countF, countS);
            // The header waits for the first shown row of the hunk and takes its start rows from
            // there. Clearing the counts keeps it from being written again.
            if (shown && (m_linesF || m_linesS)) {
                PutDownBlockIndex2(m_session, m_out, m_pair, rowF, rowS, m_linesF, m_linesS);
                m_linesF = m_linesS = 0;
            }
            if (shown)
                Lines(row.kind, rowF, rowS);
            hold = row.hold;
        }
    }

private:
    // Without a difference in reach the end rows stay as they are, so the next row is measured
    // afresh until a hunk starts. With row 10 as the only changed one of 20, row 6 gives up after
    // 6 to 9, while row 7 finds 3 + 1 + 3 = 7 lines and ends the hunk at 7 - 1 + 7 = 13.
    void Measure(int rowF, int rowS, int countF, int countS)
    {
        stContextBlock block;
        GetDiffInContextBlockData(m_rows, m_first, m_second, rowF, rowS, countF, countS, block);
        if (block.found) {
            m_linesF = block.linesA;
            m_linesS = block.linesB;
            // Padding takes up a display row but is no line of the file, so it counts for the end
            // row and not for the header. If row 10 were padding on the first side, 6 lines and 1
            // padding row would still end at 13.
            m_endF = rowF - 1 + block.linesA + block.padA;
            m_endS = rowS - 1 + block.linesB + block.padB;
        } else {
            m_linesF = m_linesS = 0;
        }
    }

    // Matching rows are printed without a prefix, from the first side and only inside a hunk. Kind
    // 4 has no line on either side and prints nothing.
    void Lines(int kind, int rowF, int rowS)
    {
        const wxString prefixF = m_pair == 1 ? wxS("+ ") : wxS("- ");
        const wxString prefixS = m_pair == 1 ? wxS("- ") : wxS("~ ");
        if (kind == 0) {
            if (rowF <= m_endF || rowS <= m_endS)
                m_out.Line(Text(m_first, rowF));
        } else if (kind == 1 || kind == 3 || kind == 6) {
            m_out.Line(prefixF + Text(m_first, rowF));
            if (kind == 1)
                m_out.Line(prefixS + Text(m_second, rowS));
        } else if (kind == 2 || kind == 5) {
            m_out.Line(prefixS + Text(m_second, rowS));
        }
    }

    wxString Text(int slot, int row) const
    {
        wxString text;
        ReportRowText(m_rows, slot, row, m_form, text);
        return text;
    }

    const zdxReportSession& m_session;
    const zdxReportRows& m_rows;
    ReportOut& m_out;
    unsigned m_showMode;
    int m_pair;
    int m_first;
    int m_second;
    stReportTextForm m_form;
    int m_linesF = 0;
    int m_linesS = 0;
    int m_endF = 0;
    int m_endS = 0;
};

void FileLines(const zdxReportSession& session, const stReportSettings& settings, ReportOut& out)
{
    const char* prefixes[3] = {"+++ ", "--- ", "~~~ "};
    for (int side = 1; side <= 3; ++side) {
        const wxString path = session.GetPath(side);
        if (path.empty())
            continue;
        wxString line = prefixes[side - 1] + ReportNameText(path);
        // A path that names no existing local file keeps its line but gets no date.
        if (wxFileName::FileExists(path)) {
            wxDateTime modified;
            if (wxFileName(path).GetTimes(nullptr, &modified, nullptr))
                line << wxS(" ") << GetDateString(&modified, 0, 1, 1, 1, 1, &settings.dateRuns);
        }
        out.Line(line);
    }
    out.Line("-----------");
}

} // namespace

void GetDiffInContextBlockData(const zdxReportRows& rows, int slotA, int slotB, int rowA, int rowB,
                               int lastA, int lastB, stContextBlock& block)
{
    int limit = 3;
    int equalRun = 0;
    int a = rowA;
    int b = rowB;
    for (;;) {
        if (a > lastA && b > lastB)
            return;
        int kA = rows.GetDiff(slotA, a);
        int kB = rows.GetDiff(slotB, b);
        if (!IsContextDifference(kA) && !IsContextDifference(kB)) {
            ++equalRun;
            ++block.linesA;
            ++block.linesB;
            // Three matching rows before a difference raise the limit to 4, so that a difference
            // right after them is still reached. Once one is found, the limit falls back to 3 and
            // the third matching row ends the hunk.
            if (limit == 3 && equalRun == 3 && !block.found)
                limit = 4;
            else if (limit == 4 && equalRun == 3 && block.found)
                limit = 3;
            ++a;
            ++b;
            if (equalRun >= limit)
                return;
            continue;
        }
        block.found = 1;
        for (;;) {
            if (kA == 1)
                ++block.linesA;
            else if (kA == 2 || kA == 4)
                ++block.padA;
            if (kB == 1)
                ++block.linesB;
            else if (kB == 3 || kB == 4)
                ++block.padB;
            // Only a side that stands on a difference moves on; a matching row opposite it waits,
            // as it is needed for the next comparison.
            if (IsContextDifference(kA))
                ++a;
            if (IsContextDifference(kB))
                ++b;
            if (a > lastA && b > lastB)
                return;
            kA = rows.GetDiff(slotA, a);
            kB = rows.GetDiff(slotB, b);
            if (!IsContextDifference(kA) && !IsContextDifference(kB))
                break;
        }
        // Each run of differences restarts the count, so three matching rows must follow in a row
        // to end the hunk.
        equalRun = 0;
    }
}

void PutDownBlockIndex2(const zdxReportSession& session, ReportOut& out, int pair, int rowA,
                        int rowB, int linesA, int linesB)
{
    const zdxReportRows* rows = session.Rows();
    if (!rows || !rows->Inited() || (pair != 1 && session.GetCompareMode() != 4))
        return;
    auto field = [](int row, int lines) {
        return row == 0 ? wxString("--") : ReportNumber(row) + "," + ReportNumber(lines);
    };
    out.Line((pair == 1 ? "@@ +" : "@@ -") + field(rowA, linesA) + (pair == 1 ? " -" : " ~") +
             field(rowB, linesB) + " @@");
}

void DifferencesInContext(const zdxReportSession& session, const stReportSettings& settings,
                          ReportOut& out, unsigned showMode)
{
    const zdxReportRows* rows = session.Rows();
    if (!session.HasTextController() || !rows || !rows->Inited())
        return;
    FileLines(session, settings, out);
    const bool threeWay = session.GetCompareMode() == 4;
    // Pair 1-2 needs paths 1 and 2, and pair 2-3 needs paths 2 and 3. With files 1 and 3 alone
    // there is no pair, and the report stops after the file lines.
    const bool path1 = !session.GetPath(1).empty();
    const bool path2 = !session.GetPath(2).empty();
    const bool path3 = !session.GetPath(3).empty();
    if (path1 && path2) {
        if (threeWay)
            out.Line("++++++ [ 1 ] - [ 2 ] ++++++");
        PairWalk(session, out, showMode, 1).Run();
        if (!threeWay)
            return;
        out.Line("------ [ 1 ] - [ 2 ] ------");
        if (!path3)
            return;
        out.Line("++++++ [ 2 ] - [ 3 ] ++++++");
    } else if (!path1 && path2 && path3) {
        // Without file 1 the section of pair 1-2 is still labelled, with nothing between its two
        // lines.
        out.Line("++++++ [ 1 ] - [ 2 ] ++++++");
        out.Line("------ [ 1 ] - [ 2 ] ------");
        out.Line("++++++ [ 2 ] - [ 3 ] ++++++");
    } else {
        return;
    }
    PairWalk(session, out, showMode, 2).Run();
    out.Line("------ [ 2 ] - [ 3 ] ------");
}
