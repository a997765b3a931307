/*
 * Writes the rows of one pane as text. The active pane and pair select a slot of the row store;
 * each row read from it gets a form (written or not, marker, numbered or not) from its type, its
 * letter and the show mode, and is then written as number, marker and text. Rows that are not
 * written still take part in tracking where runs of differences begin and end, which places the
 * separator lines.
 */
#include "reports/OnePaneReport.h"

#include "reports/ReportHeaderFooter.h"
#include "reports/ReportOut.h"
#include "reports/ReportSettings.h"
#include "reports/ReportText.h"
#include "reports/zdxReportSession.h"

#include <algorithm>
#include <string>

namespace {

// The slot the active pane and pair show.
int ShownSlot(int pane, int pair)
{
    if (pane == 2)
        return pair == 2 ? 2 : 1;
    return pane == 3 ? 3 : 0;
}

// Slots 0 and 1 are the left and right of sides 1 and 2, slots 2 and 3 those of sides 2 and 3, so
// side 2 has two slots.
int SideOfSlot(int slot)
{
    return slot == 0 ? 1 : slot == 3 ? 3 : 2;
}

int PairedSide(int slot)
{
    return slot == 0 ? 2 : slot == 1 ? 1 : slot == 2 ? 3 : 2;
}

struct RowForm
{
    bool written = false;
    const char* marker = "  ";
    bool number = false;
};

// Show mode 1 hides types 0 and 5 to 7, mode 2 hides types 1 to 4. Types 2 and 3 carry a number
// only in the right or the left slot respectively, unless relation lines are on. An unknown type
// is not written.
RowForm FormOf(int type, int letter, int slot, unsigned showMode, bool relational)
{
    const bool leftSlot = slot == 0 || slot == 2;
    switch (type) {
    case 0:
        return {showMode != 1, "  ", true};
    case 1:
        return {showMode != 2, letter == 'd' ? "<!" : letter == 'a' ? "!>" : "* ", true};
    case 2:
        return {showMode != 2, "!>", !leftSlot || relational};
    case 3:
        return {showMode != 2, "<!", leftSlot || relational};
    case 4:
        return {showMode != 2, "!!", false};
    case 5:
    case 6:
    case 7:
        return {showMode != 1 && !relational, "  ", true};
    default:
        return {};
    }
}

void Header(const zdxReportSession& session, const stReportSettings& settings, ReportOut& out,
            int slot)
{
    if (settings.disableHeader)
        return;
    const stHeaderFooterSet header =
        GetStrHeaderOrFooter(session, settings, 1, -1, kNoPageCount, 1);
    WriteHeaderFooterLine(out, header.records[0]);
    // Record 0 comes first; the records after it are indexed by side, 1 to 3.
    WriteHeaderFooterLine(out, header.records[SideOfSlot(slot)]);
    out.Dashes(kReportWidth);
}

void Footer(const zdxReportSession& session, const stReportSettings& settings, ReportOut& out)
{
    if (settings.disableFooter)
        return;
    if (!settings.disableFooterSeparator)
        out.Dashes(kReportWidth);
    WriteFooterLines(session, settings, out);
}

} // namespace

int OnlyForOneFrameResult(const zdxReportSession& session, const stReportSettings& settings,
                          ReportOut& out, unsigned showMode)
{
    const int mode = session.GetCompareMode();
    const zdxReportRows* rows = session.Rows();
    if ((mode != 3 && mode != 4) || !session.HasTextController() || !rows || !rows->Inited())
        return 0;
    const int slot = ShownSlot(session.ActivePane(), session.ActivePair());
    // Flipping the lowest bit gives the other slot of the same pair: 0 and 1, 2 and 3.
    const int other = slot ^ 1;
    const bool complete = session.HasPath(SideOfSlot(slot)) && session.HasPath(PairedSide(slot));
    const bool relational = session.IsRelationLinesMode();
    Header(session, settings, out, slot);
    const int count = rows->ShownCount(slot, 0);
    const stReportTextForm textForm = ReportTextForm(session);
    bool previousDifference = false;
    int numberWidth = 0;
    stReportCell cell;
    std::string line;
    for (int row = 1; row <= count && !out.Failed(); ++row) {
        const stReportRow read = rows->ReadRow(slot, row);
        const int type = read.type;
        int letter = read.letter;
        RowForm form = FormOf(type, letter, slot, showMode, relational);
        // The text is valid only until the next read of the rows.
        if (form.written)
            ReportRowCell(read, textForm, std::string::npos, out.Unicode(), cell);
        // A changed row facing a row of type 2 to 4 is shown as deleted in a left slot or added in
        // a right one. Only the marker changes, as the type stays 1, so the cell fetched above
        // still fits. GetDiff reads the rows again, which is why that fetch comes first.
        if (type == 1 && letter == 'c' && complete) {
            const int opposite = rows->GetDiff(other, row);
            if (opposite >= 2 && opposite <= 4) {
                letter = slot == 0 || slot == 2 ? 'd' : 'a';
                form = FormOf(type, letter, slot, showMode, relational);
            }
        }
        const bool difference = type >= 1 && type <= 4;
        // previousDifference starts false, so a difference in the first row also gets a line above
        // it.
        if (showMode == 0 && difference != previousDifference)
            out.Line(wxS("-------"));
        previousDifference = difference;
        // Empty lines of the file are written as every other line is.
        if (form.written) {
            line.clear();
            if (session.ShowsLineNumbers()) {
                const int length = static_cast<int>(AppendReportNumber(line, read.realLine));
                if (form.number) {
                    // Remembered so that later rows without a number keep their marker in the same
                    // place: after a number of 3 characters, a row whose own number takes 1 gets 3
                    // blanks.
                    numberWidth = length;
                } else {
                    // Blanks in place of the number.
                    line.assign(static_cast<size_t>(std::max(numberWidth, length)), ' ');
                }
            }
            line += '\t';
            line += form.marker;
            line += '\t';
            line += cell.bytes;
            out.Encoded(line.data(), line.size(), cell.unmappable);
            out.LineEnd();
        }
        // No further row can close the last run, so it is closed here; types 5 to 7 in the last
        // row get this line too.
        if (showMode == 0 && row == count && type != 0) {
            out.Line(wxS("-------"));
            break;
        }
    }
    Footer(session, settings, out);
    return 1;
}
