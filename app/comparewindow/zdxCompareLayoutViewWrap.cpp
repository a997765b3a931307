// Word wrapping of the compare window's text panes: the wrap tables are split from the
// panes' text widths in their font, and the panes read their display rows from them.
#include "Config/zdConfig.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxCompareLayoutView.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "services/CCharsWidths.h"
#include "services/PromptService.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/WordWrapSplit.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CTextPaneGroup.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// The pane that shows a slot of the line tables.
int PaneOfSlot(int slot)
{
    return slot == 0 ? 1 : slot == 3 ? 3 : 2;
}

// Character widths in one pane's font. The application's cache of widths is asked
// first and keeps what is measured; without it each character is measured once per
// split. A tab reaches the next tab stop; line ends take room only while they are
// drawn as marks.
class PaneCharWidths
{
public:
    PaneCharWidths(CListCtrlText3Ex& view, const textview::RowOptions& options,
                   CCharsWidths* shared)
        : m_dc(&view), m_options(options), m_shared(shared)
    {
        m_dc.SetFont(view.GetFont());
    }

    double operator()(const char* character, int bytes, double lineX)
    {
        const unsigned char lead = static_cast<unsigned char>(*character);
        if (lead == '\r' || lead == '\n')
            return m_options.showLineTerminators ? Measure(character, bytes) : 0;
        if (lead == '\t') {
            const double stop = Measure(" ", 1) * std::max(1, m_options.tabWidth);
            return stop > 0 ? stop - std::fmod(lineX, stop) : 0;
        }
        return Measure(character, bytes);
    }

private:
    double Measure(const char* character, int bytes)
    {
        utf8char ch;
        ch.count = std::clamp(bytes, 0, 4);
        std::copy(character, character + ch.count, ch.bytes);
        double width = 0;
        unsigned codePoint = 0;
        if (m_shared)
            m_shared->GetCharWidth(ch, width, codePoint);
        else
            codePoint = CCharsWidths::utf8_to_unicode(ch);
        if (width > 0)
            return width;
        const auto found = m_widths.find(codePoint);
        if (found != m_widths.end())
            return found->second;
        const wxString text = wxString::FromUTF8(character, static_cast<size_t>(bytes));
        width = text.empty() ? 0 : m_dc.GetTextExtent(text).x;
        if (m_shared)
            m_shared->SetCharWidth(width, codePoint);
        else
            m_widths.emplace(codePoint, width);
        return width;
    }

    wxClientDC m_dc;
    const textview::RowOptions& m_options;
    CCharsWidths* m_shared;
    std::unordered_map<unsigned, double> m_widths;
};

// The pixels of a pane's text column; at least one character, however narrow the pane.
int TextColumnWidth(CListCtrlText3Ex& view)
{
    return std::max(view.CharWidth(), view.GetClientSize().x - view.TextLeft() - 2);
}

} // namespace

int zdxCompareLayoutView::GetWrapWidth(int pane) const
{
    CListCtrlText3Ex* view = m_frame.PaneView(pane);
    return view ? TextColumnWidth(*view) / std::max(1, view->CharWidth()) : 0;
}

void zdxCompareLayoutView::SplitOnWrappedBlocks(int, int, int)
{
    CTextModes* modes = m_frame.TextController();
    CMainTextWrapper* access = modes ? modes->m_pTextWrapper.get() : nullptr;
    CListCtrlText3Ex* first = m_frame.PaneView(1);
    if (!modes || !access || !access->GetInited() || !first || !m_frame.Session().wrapLongLines)
        return;
    stWrapInput input;
    input.compareMode = m_frame.GetCompareMode() == 4 ? 4 : 3;
    input.relational = m_frame.Session().relationLines;
    const bool threeWay = input.compareMode == 4;
    const bool wrapped[4] = {modes->HasFile(1), modes->HasFile(2), threeWay && modes->HasFile(2),
                             threeWay && modes->HasFile(3)};
    for (int slot = 0; slot < 4; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        CListCtrlText3Ex* view = m_frame.PaneView(PaneOfSlot(slot));
        if (!wrapped[s] || !view)
            continue;
        input.rows[s] = access->GetAllCount(static_cast<unsigned char>(slot));
        input.columnWidth[s] = TextColumnWidth(*view);
    }
    input.row = [access](int slot, int virtualRow) {
        const auto s = static_cast<unsigned char>(slot);
        stWrapRow row;
        const char* text = access->GetLine(s, virtualRow + 1, 0);
        row.type = access->GetDiff(s, virtualRow + 1, 0);
        if (row.type > 1)
            return row;
        // An empty line is still one display row.
        row.text = text ? text : "";
        row.length = text ? static_cast<std::uint64_t>(access->GetLength(s, virtualRow + 1, 0)) : 0;
        return row;
    };
    PaneCharWidths widths(*first, m_frame.PaneGroup()->Options(),
                          m_frame.Owner() ? m_frame.Owner()->CharWidths() : nullptr);
    input.width = [&widths](const char* character, int bytes, double lineX) {
        return widths(character, bytes, lineX);
    };
    std::array<WrappedRowIndex, 3> panes;
    const bool split = SplitOnWrappedBlocksWithin(input, panes);
    for (int pane = 0; pane < 3; ++pane)
        m_wrapped[pane] = std::move(panes[static_cast<std::size_t>(pane)]);
    if (split)
        return;
    // Too long to wrap in the memory there is: the lines stay whole.
    m_frame.Session().wrapLongLines = false;
    zdConfig::Instance()->m_wrapLongLines = false;
    ZDxMessageBox(
        _("Out of virtual memory!\n Zandolin is not able to split this file into wrapped blocks.")
            .wc_str(),
        zdxBoxStyle::kOk | zdxBoxStyle::kIconWarning);
}

// The list rows of the show mode: all display rows, or those of the difference or
// match rows.
const stWrappedBlock* zdxCompareLayoutView::WrappedRow(int pane, int item) const
{
    const WrappedRowIndex& rows = Wrapped(pane);
    if (pane < 1 || pane > 3 || !rows.HasTable() || item < 0)
        return nullptr;
    int row = item;
    switch (m_frame.GetShowMode()) {
    case 1:
        row = rows.GetWrappedBlockIndex_DiffAndFake(item);
        break;
    case 2:
        row = rows.GetWrappedBlockIndex_Mutch(item);
        break;
    default:
        break;
    }
    if (row < 0 || row >= rows.GetWrappedAllCount())
        return nullptr;
    return &rows.Rows()[static_cast<std::size_t>(row)];
}
