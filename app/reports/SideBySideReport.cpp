#include "reports/SideBySideReport.h"

#include "reports/ReportOut.h"
#include "reports/ReportText.h"
#include "reports/zdxReportSession.h"

namespace {

// The marker of a pair's two rows, and what it does to the hold mask.
struct Marker
{
    const char* text = "";
    int rule = 8;
};

Marker ChooseMarker(const zdxReportSession& session, int tA, int tB, int sA, int sB)
{
    const bool relational = session.IsRelationLinesMode() && session.Rows()->Inited();
    if ((tA == 0 || tA == 5 || tA == 7) && (tB == 0 || tB == 6 || tB == 7))
        return {"\t  \t", 1};
    if (tA == 1 && tB == 1)
        return {"\t* \t", 2};
    if ((tA == 2 || tA == 4) && tB == 1)
        return {"\t!>\t", 3};
    if (tA == 1 && (tB == 3 || tB == 4))
        return {"\t<!\t", 4};
    if ((tA == 2 || tA == 4) && (tB == 3 || tB == 4))
        return {"\t!!\t", 5};
    if (relational && tA == 1 && tB == 0 &&
        (((sA == 'c' || sA == 'd') && sB == 'e') || ((sA == 'd' || sA == 'c') && sB == 0)))
        return {"\t<!\t", 6};
    if (relational && tA == 0 && tB == 1 &&
        ((sA == 'b' && (sB == 'a' || sB == 'c')) || (sA == 0 && (sB == 'a' || sB == 'c'))))
        return {"\t!>\t", 7};
    return {};
}

// Whether a marker says the first or the second side has no line on the row.
bool FirstSideMissing(const Marker& marker)
{
    return marker.rule == 3 || marker.rule == 7 || marker.rule == 5;
}

bool SecondSideMissing(const Marker& marker)
{
    return marker.rule == 4 || marker.rule == 6 || marker.rule == 5;
}

void AddBlanks(std::string& line, int count)
{
    if (count > 0)
        line.append(static_cast<size_t>(count), ' ');
}

} // namespace

unsigned SideBySideResult(const zdxReportSession& session, ReportOut& out, int row,
                          const int lines[4], const stReportRow rows[4],
                          const stReportCell* const texts[4], int width, unsigned showMode,
                          std::string& line)
{
    const bool threeWay = session.GetCompareMode() == 4;
    unsigned mask = 0;
    Marker marker12;
    int t12[2] = {0, 0};
    if (texts[0] && texts[1]) {
        t12[0] = rows[0].type;
        t12[1] = rows[1].type;
        marker12 = ChooseMarker(session, t12[0], t12[1], rows[0].letter, rows[1].letter);
        mask = marker12.rule == 6 ? 2u : marker12.rule == 7 ? 1u : 0u;
    }
    Marker marker23;
    if (texts[2] && texts[3] && threeWay) {
        marker23 =
            ChooseMarker(session, rows[2].type, rows[3].type, rows[2].letter, rows[3].letter);
        if (marker23.rule == 1 && (mask & 2))
            mask |= 4 | 8;
        else if (marker23.rule == 6)
            mask |= 8;
        else if (marker23.rule == 7)
            mask = (marker12.rule == 8 || (t12[0] == 0 && t12[1] == 0)) ? 7 : mask | 4;
    }

    // The number: the real line of the active pair's first side with a text, else the
    // output row.
    long long number = row;
    int from = -1;
    const int pair = session.ActivePair();
    const int first = pair == 1 ? 0 : pair == 2 && threeWay ? 2 : -1;
    if (first >= 0) {
        if (texts[first] && lines[first] > 0)
            from = first;
        else if (texts[first + 1] && lines[first + 1] > 0)
            from = first + 1;
        if (from >= 0)
            number = rows[from].realLine;
    }
    if (showMode == 1 && from >= 0) {
        const Marker& active = first == 0 ? marker12 : marker23;
        if ((from == first && FirstSideMissing(active)) ||
            (from == first + 1 && SecondSideMissing(active)))
            number = 0;
    }

    line.clear();
    long long unmappable = 0;
    auto put = [&line, &unmappable](const stReportCell& cell) {
        line += cell.bytes;
        unmappable += cell.unmappable;
    };
    if (number != 0) {
        AddBlanks(line, 4 - static_cast<int>(AppendReportNumber(line, number)));
    } else {
        AddBlanks(line, 4);
    }
    if (texts[0]) {
        line += marker12.text;
        const bool shown = !(mask & 1);
        if (shown)
            put(*texts[0]);
        AddBlanks(line, width - (shown ? static_cast<int>(texts[0]->characters) : 0));
    } else {
        AddBlanks(line, width + 5);
    }
    const stReportCell* middle = texts[1] ? texts[1] : texts[2];
    bool middleShown = false;
    if (middle) {
        AddBlanks(line, 5);
        middleShown = !(mask & (2 | 4));
        if (middleShown)
            put(*middle);
    }
    if (texts[3] && threeWay) {
        AddBlanks(line, width - (middleShown ? static_cast<int>(middle->characters) : 0));
        line += marker23.text;
        if (!(mask & 8))
            put(*texts[3]);
    }
    out.Encoded(line.data(), line.size(), unmappable);
    out.LineEnd();
    return mask;
}

void SideBySideReport(const zdxReportSession& session, ReportOut& out, int width, unsigned showMode)
{
    const zdxReportRows* rows = session.Rows();
    if (!session.HasTextController() || !rows || !rows->Inited() || !session.AllIsHere())
        return;
    const bool threeWay = session.GetCompareMode() == 4;
    bool pair12 = session.IsFileLoaded(1) && session.IsFileLoaded(2);
    bool pair23 = threeWay && session.IsFileLoaded(2) && session.IsFileLoaded(3);
    int counts[4];
    for (int slot = 0; slot < 4; ++slot)
        counts[slot] = rows->ShownCount(slot, static_cast<int>(showMode));
    int items[4] = {0, 0, 0, 0};
    const stReportTextForm form = ReportTextForm(session);
    stReportCell cells[4];
    std::string line;
    unsigned hold = 0;
    const bool relational = session.IsRelationLinesMode();
    for (int row = 1;; ++row) {
        for (int slot = 0; slot < 4; ++slot)
            if (!(hold & (1u << slot)) || items[slot] == 0)
                ++items[slot];
        if (pair12 && items[0] > counts[0] && items[1] > counts[1])
            pair12 = false;
        if (pair23 && items[2] > counts[2] && items[3] > counts[3])
            pair23 = false;
        if (!pair12 && !pair23)
            return;
        int lines[4] = {0, 0, 0, 0};
        stReportRow read[4];
        const stReportCell* texts[4] = {nullptr, nullptr, nullptr, nullptr};
        for (int slot : {0, 2, 1, 3}) {
            if (!(slot < 2 ? pair12 : pair23))
                continue;
            lines[slot] = rows->RowOfItem(slot, items[slot] - 1, static_cast<int>(showMode));
            read[slot] = rows->ReadRow(slot, lines[slot]);
            ReportRowCell(read[slot], form, static_cast<size_t>(width), out.Unicode(), cells[slot]);
            texts[slot] = &cells[slot];
        }
        const unsigned mask =
            SideBySideResult(session, out, row, lines, read, texts, width, showMode, line);
        hold = relational ? mask : 0;
        if (out.Failed())
            return;
    }
}
