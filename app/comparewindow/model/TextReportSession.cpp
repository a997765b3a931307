#include "comparewindow/model/TextReportSession.h"

#include "comparewindow/model/TextSessionHost.h"
#include "files/UrlUserInfo.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"

#include <wx/filename.h>

#include <algorithm>

namespace {

unsigned char Slot(int slot)
{
    return static_cast<unsigned char>(slot);
}

} // namespace

TextReportSession::TextReportSession(TextSessionHost& host, Options options)
    : m_host(host), m_modes(host.Controller()), m_options(options)
{
}

int TextReportSession::GetCompareMode() const
{
    return m_host.GetCompareMode();
}

int TextReportSession::GetShowMode() const
{
    return m_host.GetShowMode();
}

bool TextReportSession::HasPath(int side) const
{
    if (side < 1 || side > 3 || (side == 3 && GetCompareMode() != 4))
        return false;
    return !m_host.PaneSession(side).path.empty();
}

wxString TextReportSession::GetPath(int side) const
{
    if (!HasPath(side))
        return wxString();
    // A server's file is named by its address, not by the copy that goes with the session.
    const stTextPaneSession& pane = m_host.PaneSession(side);
    return pane.remote && !pane.remotePath.empty() ? StripUrlUserInfo(pane.remotePath, true)
                                                   : pane.path;
}

wxDateTime TextReportSession::GetFileTime(int side) const
{
    if (!HasPath(side) || m_host.PaneSession(side).pasted)
        return wxDateTime();
    const wxFileName file(GetPath(side));
    return file.FileExists() ? file.GetModificationTime() : wxDateTime();
}

bool TextReportSession::IsFileLoaded(int side) const
{
    if (!m_modes)
        return false;
    switch (side) {
    case 1:
        return m_modes->m_bHasFile1 != 0;
    case 2:
        return m_modes->m_bHasFile2 != 0;
    case 3:
        return m_modes->m_b3Way && m_modes->m_bHasFile3 != 0;
    default:
        return false;
    }
}

bool TextReportSession::IsAborted() const
{
    return m_host.StopRequested();
}

int TextReportSession::GetTabWidth() const
{
    return m_host.GetTabWidth();
}

bool TextReportSession::IsRelationLinesMode() const
{
    return m_host.IsRelationLinesMode();
}

int TextReportSession::ActivePane() const
{
    if (!m_modes)
        return 0;
    const int pane = m_modes->m_nActivePane;
    // A 2-way session has no third pane.
    if (!m_modes->m_b3Way && pane >= 3)
        return 2;
    return pane >= 1 && pane <= 3 ? pane : 0;
}

int TextReportSession::ActivePair() const
{
    return m_modes ? m_modes->m_nActivePair : 1;
}

// The file's lines as GNU diff counts them: the panes leave out the empty line after a
// final line end, and so does the count.
int TextReportSession::RealLineCount(int file) const
{
    if (!m_modes || file < 1 || file > 3)
        return 0;
    CMainTextWrapper& store = Store();
    if (file == 1)
        return store.GetFileLineCount(0);
    if (file == 3)
        return m_modes->m_b3Way ? store.GetFileLineCount(3) : 0;
    const int middle = store.GetFileLineCount(1);
    return m_modes->m_b3Way ? std::max(middle, store.GetFileLineCount(2)) : middle;
}

const zdxResult* TextReportSession::PairResult(int pair) const
{
    if (!m_modes)
        return nullptr;
    return pair == 1 ? m_modes->m_pResult12 : pair == 2 ? m_modes->m_pResult23 : nullptr;
}

// Files only shown, not compared, have no result to report.
bool TextReportSession::AllIsHere() const
{
    return m_modes && !m_modes->DisplayedOnly() && m_modes->m_pTextWrapper->GetInited() &&
           m_modes->m_pFile1 && m_modes->m_pFile2 && m_modes->m_pResult12 &&
           (!m_modes->m_b3Way || (m_modes->m_pFile3 && m_modes->m_pResult23));
}

CMainTextWrapper& TextReportSession::Store() const
{
    return *m_modes->m_pTextWrapper;
}

bool TextReportSession::Inited() const
{
    return m_modes && Store().GetInited() != 0;
}

int TextReportSession::ShownCount(int slot, int showMode) const
{
    switch (showMode) {
    case 1:
        return Store().GetDiffAndFakeCount(Slot(slot));
    case 2:
        return Store().GetMatchCount(Slot(slot));
    default:
        return Store().GetAllCount(Slot(slot));
    }
}

int TextReportSession::RowOfItem(int slot, int item, int showMode) const
{
    switch (showMode) {
    case 1:
        return item < ShownCount(slot, 1)
                   ? Store().GetVirtLineNumByDiffAndFakeNum(Slot(slot), item + 1)
                   : 0;
    case 2:
        return item < ShownCount(slot, 2) ? Store().GetVirtLineNumByMatchNum(Slot(slot), item + 1)
                                          : 0;
    default:
        return item + 1;
    }
}

int TextReportSession::GetDiff(int slot, int row) const
{
    if (row <= 0 || row > Store().GetAllCount(Slot(slot)))
        return 0;
    return Store().GetDiff(Slot(slot), row, 0);
}

int TextReportSession::GetSymb(int slot, int row) const
{
    if (row <= 0 || row > Store().GetAllCount(Slot(slot)))
        return 0;
    return static_cast<unsigned char>(Store().GetSymb(Slot(slot), row, 0));
}

int TextReportSession::GetRealLineNum(int slot, int row) const
{
    return Store().GetRealLineNum(Slot(slot), row);
}

stReportRow TextReportSession::ReadRow(int slot, int row) const
{
    stReportRow out;
    if (row <= 0)
        return out;
    const stRowData data = Store().GetRowData(Slot(slot), row);
    if (row <= Store().GetAllCount(Slot(slot))) {
        out.type = data.type;
        out.letter = static_cast<unsigned char>(data.symbol);
    }
    out.realLine = data.realLine;
    if (out.realLine > 0 && data.text && data.length > 0) {
        out.text = data.text;
        out.length = static_cast<size_t>(data.length);
    }
    out.crOnly = data.crOnly;
    return out;
}
