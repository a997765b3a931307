// The theme's text compare font on the text panes, and the character widths measured
// in it.
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "services/CCharsWidths.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textview/CActiveLinePane.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CompareFont.h"

void zdMDIChildFrame::SetFont(int changed)
{
    const int mode = GetCompareMode();
    if (changed && m_modes && (mode == 3 || mode == 4)) {
        m_modes->OnFontChanged(true);
        // The widths of the old font are gone: the rows are split again in the new one.
        if (Session().wrapLongLines && !IsCompareRunning() && m_modes->m_pTextWrapper->GetInited())
            RelayRowsKeepingLines(false, true);
        InvalidateControls();
    }
    Refresh();
}

wxString zdMDIChildFrame::GetTextCompareFont() const
{
    return TextCompareFont().GetNativeFontInfoDesc();
}

// Pane 3 takes the font in a 2-way session too, so a switch to 3-way shows one font.
void zdMDIChildFrame::ApplyPaneFont(const wxString& font, bool)
{
    wxFont applied;
    if (!applied.SetNativeFontInfo(font))
        applied = TextCompareFont();
    for (CListCtrlText3Ex* view : m_views)
        if (view)
            view->SetFontNew(applied);
    for (CActiveLinePane* line : m_activeLines)
        if (line)
            line->SetFontNew(applied);
    if (m_textPanel)
        m_textPanel->Layout();
}

void zdMDIChildFrame::ClearCharWidths()
{
    if (CCharsWidths* widths = m_owner ? m_owner->CharWidths() : nullptr)
        widths->ClearData();
}
