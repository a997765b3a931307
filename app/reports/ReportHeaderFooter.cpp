/*
 * Expands a header or footer template in one pass from left to right and writes the result as
 * aligned lines. An Expansion carries the state between characters: the part being filled, whether
 * the last item was per file, and which sides lacked a time. Record 0 collects the common text and
 * records 1 to 3 the text of the compared files, so a record's index is also its side.
 * GetStrHeaderOrFooter prepares the template, runs the pass and marks the filled records; the
 * write functions skip the others.
 */
#include "reports/ReportHeaderFooter.h"

#include "reports/ReportDates.h"
#include "reports/ReportNameText.h"
#include "reports/ReportOut.h"
#include "reports/ReportSettings.h"
#include "reports/zdxReportSession.h"

#include <wx/filename.h>

namespace {

constexpr size_t kTemplateLimit = 783;
const wxString kDateItems = "aAbBcdHIjmMpSUwWxXyYzZ";

enum Part
{
    kLeft,
    kCentre,
    kRight
};

wxString& PartOf(stHeaderFooter& record, Part part)
{
    return part == kLeft ? record.left : part == kCentre ? record.centre : record.right;
}

class Expansion
{
public:
    Expansion(const zdxReportSession& session, const stReportSettings& settings)
        : m_session(session), m_settings(settings)
    {
    }

    // With "&f %x, %X" the path goes to the file lines and so does the blank after it; the date
    // follows, then the comma, while the second blank goes to the common line because the comma
    // has used up the per-file state.
    void Run(const wxString& text, int page, unsigned pageCount)
    {
        const size_t length = text.length();
        for (size_t i = 0; i < length; ++i) {
            const wxUniChar c = text[i];
            const wxUniChar next = i + 1 < length ? text[i + 1] : wxUniChar(0);
            // An item takes two characters, hence the extra step. For an unknown letter or a
            // trailing "&" only the "&" itself is printed, so "&&f" gives "&" and then the path.
            if (c == '&' && Ampersand(next, page, pageCount))
                ++i;
            else if (c == '%' && next != 0 && kDateItems.Find(next) != wxNOT_FOUND) {
                DateItem(wxString("%") + next);
                ++i;
            } else if (c == '%' && next == '%') {
                Literal('%');
                ++i;
            } else {
                Literal(c);
            }
        }
    }

    stHeaderFooterSet& Records() { return m_set; }

private:
    bool Takes(int side) const { return m_session.HasPath(side); }

    // An "&" item; false when the "&" is a literal character.
    bool Ampersand(wxUniChar item, int page, unsigned pageCount)
    {
        switch (item.GetValue()) {
        case 'l':
            m_part = kLeft;
            return true;
        case 'c':
            m_part = kCentre;
            return true;
        case 'r':
            m_part = kRight;
            return true;
        case 'f':
        case 'n':
            for (int side = 1; side <= 3; ++side)
                if (Takes(side)) {
                    // Lifts the mark left by an earlier date item that had no time, so the literal
                    // after this path or name is kept.
                    m_noTime[side] = false;
                    const wxString path = m_session.GetPath(side);
                    PartOf(m_set.records[side], m_part)
                        << "[ " << side << " ] "
                        << ReportNameText(item == 'n' ? wxFileName(path).GetFullName() : path);
                }
            m_perSide = true;
            return true;
        case 'p':
            // A negative page prints nothing, yet the item is still consumed and the next literal
            // goes to the common line.
            if (page >= 0)
                PartOf(m_set.records[0], m_part) << page;
            m_perSide = false;
            return true;
        case 't':
            if (pageCount != kNoPageCount)
                PartOf(m_set.records[0], m_part) << pageCount;
            m_perSide = false;
            return true;
        default:
            return false;
        }
    }

    void DateItem(const wxString& item)
    {
        for (int side = 1; side <= 3; ++side) {
            if (!Takes(side))
                continue;
            const wxDateTime when =
                m_settings.pageSelectTime ? m_settings.now : m_session.GetFileTime(side);
            // A side whose time is not known (a server's folder) shows none, nor the
            // separator that follows it.
            m_noTime[side] = !when.IsValid();
            PartOf(m_set.records[side], m_part)
                << GetDateTimeFormattetString(item, when, m_settings.dateTimeFormat);
        }
        m_perSide = true;
    }

    void Literal(wxUniChar c)
    {
        if (!m_perSide) {
            PartOf(m_set.records[0], m_part) << c;
            return;
        }
        for (int side = 1; side <= 3; ++side)
            if (Takes(side) && !m_noTime[side])
                PartOf(m_set.records[side], m_part) << c;
        // The per-file state lasts for one literal, even when a side without a time skipped it.
        m_perSide = false;
    }

    // Held by reference, so both must outlive the Expansion.
    const zdxReportSession& m_session;
    const stReportSettings& m_settings;
    stHeaderFooterSet m_set;
    Part m_part = kLeft;
    bool m_perSide = false;
    bool m_noTime[4] = {}; // by side: its last date item had no time to show
};

} // namespace

stHeaderFooterSet GetStrHeaderOrFooter(const zdxReportSession& session,
                                       const stReportSettings& settings, int kind, int page,
                                       unsigned pageCount, int reportFlag)
{
    wxString text = kind == 1 ? settings.header : settings.footer;
    if (kind == 2 && reportFlag) {
        const int at = text.Find("&rPage:");
        if (at != wxNOT_FOUND) {
            // The default "&rPage: &p" loses seven characters here and two below, and a single
            // blank remains.
            text.erase(static_cast<size_t>(at), 7);
            const int number = text.Find("&p");
            if (number != wxNOT_FOUND)
                text.erase(static_cast<size_t>(number), 2);
        }
    }
    Expansion expansion(session, settings);
    // The limit applies to the template before expansion, so long paths can still make the result
    // longer.
    expansion.Run(text.Left(kTemplateLimit), page, pageCount);
    // Refers into expansion; the return by value copies the set before expansion is destroyed.
    stHeaderFooterSet& set = expansion.Records();
    for (stHeaderFooter& record : set.records)
        record.filled =
            !record.left.empty() || !record.centre.empty() || !record.right.empty() ? 1 : 0;
    return set;
}

void WriteHeaderFooterLine(ReportOut& out, const stHeaderFooter& record)
{
    if (record.filled)
        out.Line(GetAlignedString(kReportWidth, &record));
}

void WriteFooterLines(const zdxReportSession& session, const stReportSettings& settings,
                      ReportOut& out)
{
    // With no page and no count, a "&p" or "&t" still in the template expands to nothing.
    const stHeaderFooterSet footer =
        GetStrHeaderOrFooter(session, settings, 2, -1, kNoPageCount, 1);
    for (const stHeaderFooter& record : footer.records)
        WriteHeaderFooterLine(out, record);
}
